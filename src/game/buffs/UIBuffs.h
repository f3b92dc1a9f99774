#pragma once

#include "framework/screens/UIScreen.h"
#include "game/buffs/UIBuffCounter.h"

namespace game {

/// The HUD's row of running buffs. A buff that finds no free counter runs unseen.
class UIBuffs final : public UIScreen {
public:
    static void Describe(Type<UIBuffs>& type);

    void AddBuff(Ref<BuffBase> buff);
    void RemoveBuff(Ref<BuffBase> buff);

private:
    void OnCreate() override { _availableCounters = _counters; }
    void OnFrame() override;

    std::vector<Ref<UIBuffCounter>> _counters;
    std::vector<Ref<UIBuffCounter>> _availableCounters;
    std::vector<Ref<UIBuffCounter>> _runningBuffsCounters;
};

} // namespace game

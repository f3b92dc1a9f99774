#pragma once

#include "game/buffs/BuffBase.h"

namespace game {

class Player_BuffViewsController;

/// The buffs that the player has now. Several of one kind may run side by side.
class BuffCollection final : public Component {
public:
    static void Describe(Type<BuffCollection>& type);

    /// Takes a copy of a buff's asset, and releases it when it ends.
    void AddBuff(Ref<BuffBase> buff);
    void DelBuff(Ref<BuffBase> buff);

    void PauseBuffs(bool state);

private:
    void OnFrame() override;
    void OnTeardown() override;

    Ref<Player_BuffViewsController> _effectsController;
    std::vector<Ref<BuffBase>> _buffs;
};

} // namespace game

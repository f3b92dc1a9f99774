#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/Prelude.h"

namespace game {

/// A pickup that can be put out of reach for a time.
class IPickableBonus {
public:
    virtual ~IPickableBonus() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Groups the stage's pickups by their buff, so that taking one hides all that are like it.
class BuffsController final : public Component, public IStageService {
public:
    static void Describe(Type<BuffsController>& type) { type.Priority(-10); }

    void AddBonus(const std::string& key, Ref<IPickableBonus> bonus);
    void RemoveBonus(const std::string& key, Ref<IPickableBonus> bonus);

    void HideAllBonuses(const std::string& key, float hideTime);
    void ShowAllBonuses(const std::string& key);

private:
    struct BuffData {
        void Tell(void (IPickableBonus::*order)()) const;

        std::vector<Ref<IPickableBonus>> _buffs;
        bool buffsHidden = false;
        float buffsCooldown = 0;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    Table<BuffData> _pickableBonuses;
};

} // namespace game

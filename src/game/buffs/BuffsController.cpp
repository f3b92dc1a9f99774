/*
 * Hides a group of pickups and shows it again after a cooldown. HideAllBonuses starts the wait,
 * and OnFrame counts it down and ends it through ShowAllBonuses. Each key has its own wait, so
 * groups come and go independently.
 */
#include "game/buffs/BuffsController.h"

#include "sdk/core/ZorvanKit.h"

namespace game {

SKERRY_REGISTER(BuffsController);

void BuffsController::BuffData::Tell(void (IPickableBonus::*order)()) const {
    for (const Ref<IPickableBonus>& pickup : _buffs) {
        (*pickup.*order)();
    }
}

void BuffsController::OnFirstFrame() {
    if (ZorvanKit::gameConfig().enable_buffs != 0) {
        return;
    }

    // buffsHidden stays false here, so OnFrame starts no countdown and does not bring these
    // pickups back.
    for (const auto& [key, group] : _pickableBonuses) {
        group.Tell(&IPickableBonus::Hide);
    }
}

void BuffsController::OnFrame() {
    for (auto& [key, group] : _pickableBonuses) {
        if (!group.buffsHidden) {
            continue;
        }

        group.buffsCooldown -= Time::Delta();
        if (group.buffsCooldown <= 0) {
            // The key is in the table already, so the lookup adds no entry while this loop walks
            // it.
            ShowAllBonuses(key);
        }
    }
}

void BuffsController::AddBonus(const std::string& key, Ref<IPickableBonus> bonus) {
    _pickableBonuses[key]._buffs.push_back(bonus);
}

void BuffsController::RemoveBonus(const std::string& key, Ref<IPickableBonus> bonus) {
    std::erase(_pickableBonuses[key]._buffs, bonus);
}

void BuffsController::HideAllBonuses(const std::string& key, float hideTime) {
    BuffData& group = _pickableBonuses[key];
    group.Tell(&IPickableBonus::Hide);
    // A second call during the wait starts it anew and does not add to it.
    group.buffsCooldown = hideTime;
    group.buffsHidden = true;
}

void BuffsController::ShowAllBonuses(const std::string& key) {
    BuffData& group = _pickableBonuses[key];
    group.Tell(&IPickableBonus::Show);
    group.buffsHidden = false;
}

} // namespace game

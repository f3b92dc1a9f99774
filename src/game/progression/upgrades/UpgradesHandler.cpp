/*
 * This turns upgrade levels into workers on the stage. Creation locks some upgrades and, for a new
 * save, resets the stage's own ones. The first frame then starts one hiring routine for each hire
 * upgrade, and each level-up restarts that routine with the new count. Workers made so far are
 * kept by upgrade name, so that they can be paused and resumed as the player leaves and returns.
 */
#include "game/progression/upgrades/UpgradesHandler.h"

#include "framework/config/Settings.h"
#include "framework/save/SaveComponentsResolver.h"
#include "game/characters/Spawning.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/stage/LevelChunk.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr float hiringDelay = 1;
constexpr float spawnRetrySeconds = 0.05f;

} // namespace

SKERRY_REGISTER(UpgradesHandler);

void UpgradesHandler::Describe(Type<UpgradesHandler>& type) {
    type.Field("_hireUpgrades", &UpgradesHandler::_hireUpgrades);
    type.Field("_localLevelUpgrades", &UpgradesHandler::_localLevelUpgrades);
    type.Field("_levelLockedUpgrades", &UpgradesHandler::_levelLockedUpgrades);
}

void UpgradesHandler::OnCreate() {
    for (const Ref<Upgrade>& upgrade : _levelLockedUpgrades) {
        upgrade->unlocked = false;
    }

    // Now, and not in the first frame: producers read their upgrade when they are created.
    if (World::actualWorld->saveResolver->IsNewSave()) {
        // This has to run after the collection has loaded the stored levels, which would otherwise
        // overwrite the zeros. In a save that goes on, the loaded levels stay.
        for (const Ref<Upgrade>& upgrade : _localLevelUpgrades) {
            upgrade->SetLevel(0);
        }
    }
}

void UpgradesHandler::OnFirstFrame() {
    for (const Ref<Upgrade>& upgrade : _hireUpgrades) {
        CheckHiredCount(upgrade);
        upgrade->onUpdate.Add(this, [this, upgrade] { CheckHiredCount(upgrade); });
    }
    PlayerBehaviour::Get()->onPlayerBecameAfk.Add(this, &UpgradesHandler::PauseHired);
}

void UpgradesHandler::OnTeardown() {
    for (const Ref<Upgrade>& upgrade : _levelLockedUpgrades) {
        // The flag sits on the upgrade asset and not on this component, so the lock is undone by
        // hand when the stage ends.
        upgrade->unlocked = true;
    }
}

void UpgradesHandler::CheckHiredCount(Ref<Upgrade> upgrade) {
    if (Settings::GetSettings()->spawnUpgradeCharacters) {
        // The running routine stops first, or two of them would fill the same list at once. The
        // value is cut to a whole number: 2.9 asks for 2 workers.
        _hiring[upgrade->Name()].Stop();
        _hiring[upgrade->Name()] =
            Start(Hire(upgrade->Name(), TruncateToInt(upgrade->GetCurrentUpgradeValue(0))));
    }
}

Routine UpgradesHandler::Hire(std::string key, int count) {
    co_await GameSeconds(hiringDelay);
    const Ref<Node> worker = World::actualWorld->FindCharacter(key);

    // The count is a total and not an addition: with 2 workers in the list and a count of 3, one
    // more is made. A lower count removes nobody, and without a template the routine ends at once.
    while (worker && std::ssize(_hiredCharacters[key]) < count) {
        const Ref<Node> point = LevelChunk::GetRandomPoint(true);
        if (point && !IsAnyoneAt(point->Position())) {
            const Ref<Node> hired = Instantiate(worker, point->Position());
            _hiredCharacters[key].push_back(hired->FindInChildren<IAssistant>());
            co_await NextFrame();
        } else {
            // When no free point turns up, the wait hands control back to the game; without it the
            // loop would spin inside one frame.
            co_await GameSeconds(spawnRetrySeconds);
        }
    }
}

void UpgradesHandler::PauseHired(bool isPlayerAway) const {
    for (const auto& [key, workers] : _hiredCharacters) {
        for (const Ref<IAssistant>& worker : workers) {
            if (worker && isPlayerAway) {
                worker->PauseAssistant();
            } else if (worker) {
                worker->ResumeAssistant();
            }
        }
    }
}

} // namespace game

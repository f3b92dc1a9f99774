/*
 * Runs a raccoon's decisions: which pile to make for, how long to stay there, and when to drop
 * everything and flee. StartRun enters it in the controller's list and starts Steal, which loops
 * over choosing, running and waiting, while OnFrame keeps the navigator aimed at the target and
 * watches the player's distance. A fright replaces Steal with Flee, and Flee starts Steal again
 * once the player is far enough away. Raccoons share the controller's list of claimed piles, so
 * that they spread out over the money.
 */
#include "game/events/thieves/Raccoon.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/thieves/RaccoonEventController.h"

namespace game {
namespace {

constexpr float leastRunningDirection = 0.1f;

constexpr int rivalPiles = 3;
constexpr float rivalPileDistance = 20;
constexpr float pileReach = 1;
constexpr float secondsAtPile = 1.5f;

constexpr float frightDistance = 5;
constexpr float safeDistance = 8;
constexpr float escapeLength = 10;
constexpr float escapeGlanceSeconds = 0.15f;

Vector3 PursuerPosition() {
    return PlayerBehaviour::Get()->host->Position();
}

} // namespace

SKERRY_REGISTER(Raccoon);

void Raccoon::Describe(Type<Raccoon>& type) {
    type.Base<Character>();
    type.Field("hostNavigation", &Raccoon::hostNavigation).Required();
    type.Field("moneyPrefab", &Raccoon::moneyPrefab).Required();
    type.Field("fxDead", &Raccoon::fxDead);
    type.Field("fxRagdollDisable", &Raccoon::fxRagdollDisable).Required();
    type.Field("fxCleaner", &Raccoon::fxCleaner).Required();
    type.Field("moneyFlyTarget", &Raccoon::moneyFlyTarget).Required();
    type.Field("speed", &Raccoon::speed);
    type.Field("speedTheft", &Raccoon::speedTheft);
    type.Field("enableRagdoll", &Raccoon::enableRagdoll);
    type.Field("cleanerParts", &Raccoon::cleanerParts);
    type.Field("maskDestroyRagdoll", &Raccoon::maskDestroyRagdoll);
    type.Field("ragdollTimeDestroy", &Raccoon::ragdollTimeDestroy);
    type.Field("ragdollForceUp", &Raccoon::ragdollForceUp);
    type.Field("ragdollForceForward", &Raccoon::ragdollForceForward);
    type.Operation("CollectMoney", &Raccoon::CollectMoney);
}

void Raccoon::OnCreate() {
    Initialize();
    _raccoonController = DiNodeExternal::Get<RaccoonEventController>();
}

void Raccoon::Initialize() {
    Character::Initialize();
    movementModule->onNewMoveDirection.Add(this, [this](Vector3 direction) {
        // Tiny leftover movement counts as standing still. The state set here is what IsIdle
        // reads, and so it decides how the suction behaves.
        const bool isRunning = glm::length(direction) > leastRunningDirection;
        movementModule->SetMovementState(isRunning ? MovementState::running : MovementState::idle);
    });
}

void Raccoon::OnFirstFrame() {
    SetSpeed(speed);
    hostNavigation->SetMoveable(movementModule);
    Start(ScanGenerators());
}

void Raccoon::StartRun() {
    // The controller reference comes from OnCreate, so that must have run before this is called.
    _raccoonController->raccoons.emplace_back(GetNode());
    FindMoneyPacks();
    Start(Steal());
}

void Raccoon::SetSpeed(float value) {
    anim->SetFloat("_speed", value);
    movementModule->SetSpeedFactor(value);
}

void Raccoon::OnFrame() {
    if (_isDead) {
        return;
    }

    // Suction comes before the escape check, so a fleeing raccoon goes on taking money that it
    // passes.
    UpdateSuction();
    ShowSuction();
    if (_runEscape) {
        return;
    }

    if (glm::distance(PursuerPosition(), Position()) < frightDistance) {
        // Steal must not go on choosing piles during the escape; Flee starts a new one at its end.
        StopAllRoutines();
        Start(Flee());
    } else if (_targetMoneyPack) {
        hostNavigation->SetDestination(_targetMoneyPack->Position(), pileReach);
    }
}

void Raccoon::FindMoneyPacks() {
    moneyPacks = RaccoonEventController::PilesAround(Position(), moneyPrefab);
}

Ref<ResourcesCargo> Raccoon::PickPile(std::span<const Ref<ResourcesCargo>> nearestFirst) {
    if (nearestFirst.empty()) {
        return {};
    }

    Ref<ResourcesCargo> best = nearestFirst.front();
    const int last = static_cast<int>(nearestFirst.size()) - 1;
    // The walk goes from the farthest rival to the nearest, and each is measured against the best
    // so far. With slots of 2, 5, 3 and 9, all close together, the fourth pile wins at once and
    // the other two cannot beat its 9. A fifth pile is not looked at.
    for (int index = std::min(last, rivalPiles); index > 0; --index) {
        const Ref<ResourcesCargo> rival = nearestFirst[index];
        if (rival->GetOccupiedSlotsCount() > best->GetOccupiedSlotsCount() &&
            glm::distance(rival->Position(), best->Position()) < rivalPileDistance) {
            best = rival;
        }
    }
    return best;
}

void Raccoon::ChooseTarget() {
    // Piles that no longer exist must go first, since the sort reads the position of each one
    // left.
    std::erase_if(moneyPacks, [](const Ref<ResourcesCargo>& pile) { return !pile; });
    if (moneyPacks.empty()) {
        FindMoneyPacks();
    }
    // The raccoon has moved since the list was made, so the order by distance has to be worked out
    // again.
    std::ranges::stable_sort(moneyPacks, {}, [this](const Ref<ResourcesCargo>& pile) {
        return glm::distance(pile->Position(), Position());
    });

    std::vector<Ref<ResourcesCargo>>& reserved = _raccoonController->resourcesCargoesTakeTarget;
    std::vector<Ref<ResourcesCargo>> unclaimed = moneyPacks;
    std::erase_if(unclaimed, [&](const auto& pile) { return std::ranges::count(reserved, pile); });

    // When every known pile is claimed, sharing one is better than standing about, so the choice
    // falls back to the whole list.
    _targetMoneyPack = PickPile(unclaimed.empty() ? moneyPacks : unclaimed);
    if (_targetMoneyPack) {
        reserved.push_back(_targetMoneyPack);
        // A chosen pile leaves the raccoon's own list, so it is not chosen again until the list
        // has run out and been filled anew.
        std::erase(moneyPacks, _targetMoneyPack);
    }
}

Routine Raccoon::Steal() {
    while (true) {
        ChooseTarget();
        if (!_targetMoneyPack) {
            // Without this wait the loop would spin forever within a single frame when there is no
            // money about.
            co_await NextFrame();
            continue;
        }

        anim->SetTrigger("_run");
        co_await Until([this] {
            return !_targetMoneyPack ||
                   glm::distance(Position(), _targetMoneyPack->Position()) < pileReach;
        });

        hostNavigation->StopPath();
        anim->ResetTrigger("_run");
        anim->SetTrigger("_idle");
        co_await GameSeconds(secondsAtPile);

        std::vector<Ref<ResourcesCargo>>& reserved = _raccoonController->resourcesCargoesTakeTarget;
        if (const auto own = std::ranges::find(reserved, _targetMoneyPack); own != reserved.end()) {
            // One entry goes, not all that match: two raccoons sharing a pile have listed it
            // twice, and the other's claim must stand.
            reserved.erase(own);
        }
        // CollectMoney may have slowed it to speedTheft, so the normal pace is restored before the
        // next run.
        SetSpeed(speed);
    }
}

Routine Raccoon::Flee() {
    // While this is set, OnFrame skips its fright test; otherwise it would start the escape over
    // again on each frame.
    _runEscape = true;
    anim->SetTrigger("_run");
    std::erase(moneyPacks, _targetMoneyPack);
    _onEnableTheftAnim = false;

    do {
        // The goal is set anew at every glance, so the route bends as the player moves. With the
        // player at x = 0 and the raccoon at x = 4, it heads for x = 14.
        const Vector3 away = Normalized(Position() - PursuerPosition());
        hostNavigation->SetDestination(Position() + away * escapeLength, infinity);
        co_await GameSeconds(escapeGlanceSeconds);
    } while (glm::distance(PursuerPosition(), Position()) <= safeDistance);

    // It takes fright below 5 but calms down only beyond 8, and that gap keeps it from wavering
    // between the two states at one distance.
    _runEscape = false;
    Start(Steal());
}

} // namespace game

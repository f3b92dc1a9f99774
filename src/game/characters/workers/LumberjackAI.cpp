/*
 * Decides in each frame whether a lumberjack harvests, brings logs or goes home. `InitializeAI`
 * must run first, as it supplies the trees, the idle place and the navigator's body. The state and
 * the claimed tree belong together: entering `None` gives the claim back, and an empty target
 * makes the next running frame look for a tree. Blows are reported back through `OnChopped`, which
 * counts them into logs.
 */
#include "game/characters/workers/LumberjackAI.h"

#include "framework/functions/Extensions.h"
#include "game/buildings/production/LumberjackHouse.h"
#include "game/buildings/props/Tree.h"
#include "game/characters/Spawning.h"
#include "game/characters/workers/Lumberjack.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr int blowsPerLog = 2;
constexpr int logsPerTrip = 4;
constexpr Vector2 fidgetDelay{8, 20};
constexpr float pileApproachRadius = 2;

// How far from the navigation mesh each of these may lie.
constexpr float idlePlaceTolerance = 1;
constexpr float freeTreeTolerance = 1;
// Wider than for a free tree, because `Harvest` measures again from wherever he stands; a tree
// that just passed in `FindTree` is not given up over a small shift.
constexpr float claimedTreeTolerance = 2;

} // namespace

SKERRY_REGISTER(LumberjackAI);

void LumberjackAI::Describe(Type<LumberjackAI>& type) {
    type.Field("host", &LumberjackAI::host).Required();
    type.Field("hostNavigation", &LumberjackAI::hostNavigation).Required();
}

void LumberjackAI::InitializeAI(Ref<Node> place) {
    idlePlace = place;
    // Gathered once, so trees added to the forest later are not considered.
    trees = host->connectedHouse()->connectedForest->FindAllInChildren<Tree>();
    hostNavigation->SetMoveable(host->movementModule);

    EnableAI();
    host->EnableRandomIdle(fidgetDelay, 1);
}

void LumberjackAI::EnableAI() {
    if (GetNode()->IsActive()) {
        isRunning = true;
    }
}

void LumberjackAI::DisableAI() {
    if (isRunning) {
        isRunning = false;
        host->movementModule->SetMoveDirection({});
        hostNavigation->StopPath();
    }
}

void LumberjackAI::OnFrame() {
    if (!target && isRunning) {
        FindTree();
    }

    // A full pile only interrupts the round: state, target and carried logs stay as they are, and
    // he carries on when a slot is free.
    if (!target || !isRunning || !host->connectedHouse()->logsCargo->HasEmptySlot()) {
        hostNavigation->SetDestination(idlePlace->Position(), idlePlaceTolerance);
    } else if (state == LumberjackState::HarvestTree) {
        Harvest();
    } else if (state == LumberjackState::BringResources) {
        BringLogs();
    }
}

// If no tree is free and within reach, the target stays empty, he heads home, and the next frame
// tries again.
void LumberjackAI::FindTree() {
    if (host->connectedHouse()->forestReseting()) {
        SetState(LumberjackState::None);
        return;
    }

    for (const Ref<Tree>& tree : Extensions::Shuffle(trees)) {
        const bool isFree = !tree->connectedCharacter && !tree->isDone;
        if (isFree && hostNavigation->IsDestinationReachable(
                          tree->treeBounds->ClosestPoint(host->Position()), freeTreeTolerance)) {
            SetState(LumberjackState::HarvestTree);
            SetTreeTarget(tree);
            return;
        }
    }
}

void LumberjackAI::Harvest() {
    // A new path is only asked for when none is running. Without a way, or once the tree is done
    // or no longer his, he drops it and looks for another.
    const bool hasWay =
        hostNavigation->pathIsRunning ||
        hostNavigation->SetDestination(target->treeBounds->ClosestPoint(host->Position()),
                                       claimedTreeTolerance);

    if (!hasWay || target->isDone || !HasClaimed(*target)) {
        SetState(LumberjackState::None);
    } else if (hostNavigation->destinationReached) {
        ChopTree();
    }
}

void LumberjackAI::ChopTree() {
    if (target->durability <= 0) {
        return;
    }

    host->movementModule->SetMoveDirection({});
    host->movementModule->LookAtUpdate(target->Position());
    // Called in every frame at the tree; the body turns down swings that come too early, and only
    // a blow that lands reaches `OnChopped`.
    host->ChopTree(target, {this, &LumberjackAI::OnChopped});
}

void LumberjackAI::OnChopped() {
    const Ref<CharacterResourceHolder> carried = host->resourceHolder();
    // Two blows make a log and four logs a trip, so a trip takes eight blows. The count carries
    // over from tree to tree: one blow on a felled tree and one on the next still make a log.
    if (++chopCount == blowsPerLog) {
        carried->AddResource(host->connectedHouse()->log->CreateModel(), ResourceMoveType::linear);
        chopCount = 0;
    }
    if (carried->GetResourceCount() >= logsPerTrip) {
        SetState(LumberjackState::BringResources);
    }
}

void LumberjackAI::BringLogs() {
    if (!hostNavigation->pathIsRunning) {
        hostNavigation->SetDestination(returnPosition, infinity);
    }
    if (!hostNavigation->destinationReached) {
        return;
    }

    host->movementModule->SetMoveDirection({});
    // Puts down one log per frame, so four logs take four frames. Only empty hands end the
    // delivery, and `None` then releases the tree.
    host->ReturnTree();
    if (host->resourceHolder()->GetResourceCount() == 0) {
        SetState(LumberjackState::None);
        chopCount = 0;
    }
}

void LumberjackAI::SetState(LumberjackState next) {
    if (next == LumberjackState::BringResources) {
        const Ref<ResourcesCargo> pile = host->connectedHouse()->logsCargo;
        // Picks the delivery spot once on entry, so `BringLogs` has a fixed goal for the whole
        // walk.
        const Vector3 side = pile->Position() + pileApproachRadius * RandomGroundOffset();
        returnPosition = pile->GetBounds().ClosestPoint(side);
    } else if (next == LumberjackState::None) {
        SetTreeTarget({});
    }
    state = next;
}

void LumberjackAI::SetTreeTarget(Ref<Tree> tree) {
    // A tree that has regrown since he felled it may be somebody else's by now.
    if (target && HasClaimed(*target)) {
        target->SetCharacterToTree({});
    }
    if (tree && tree->connectedCharacter) {
        return;
    }

    if (tree) {
        tree->SetCharacterToTree(host);
    }
    target = tree;
}

bool LumberjackAI::HasClaimed(const Tree& tree) const {
    return tree.connectedCharacter.Get() == host.Get();
}

} // namespace game

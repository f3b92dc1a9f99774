/*
 * Turns overlap reports into one running repair at a time. A report leads to a building's event
 * holder, which is accepted only while the player stands still. SetInEventZone acts just on the
 * change between out and in: BeginRepair gives the holder a rate and starts the tool animation,
 * and EndRepair undoes both. OnFrame ends the work once the player moves or the event is over.
 */
#include "game/characters/player/PlayerInteract_BuildingEvent.h"

#include "framework/adverts/AdvertisingAdapter.h"
#include "game/buildings/Building.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/player/PlayerBuilder.h"
#include "game/characters/player/Player_BuffViewsController.h"
#include "game/characters/services/WaterEventAnimation.h"
#include "game/resources/carrying/StackHandler.h"

namespace game {
namespace {

constexpr float plainRepairPerSecond = 0.2f;
constexpr float faceBuildingSeconds = 0.3f;

/// The buff view that is put down together with the stack.
constexpr std::size_t carriedBuffView = 1;

} // namespace

SKERRY_REGISTER(PlayerInteract_BuildingEvent);

void PlayerInteract_BuildingEvent::Describe(Type<PlayerInteract_BuildingEvent>& type) {
    using Self = PlayerInteract_BuildingEvent;
    type.Field("_playerBuilder", &Self::_playerBuilder).Required();
    type.Field("fireExtinguisherUpgrade", &Self::fireExtinguisherUpgrade).Required();
    type.Field("waterPumpUpgrade", &Self::waterPumpUpgrade).Required();
    type.Operation("OnOverlapBuilding", &Self::OnOverlapBuilding);
}

void PlayerInteract_BuildingEvent::OnFrame() {
    // A null currentState means that the event has ended. With no repair running this still calls
    // SetInEventZone in each frame, which returns at once because nothing changes.
    if (!IsStandingStill() || !_stateController || _stateController->currentState() == nullptr) {
        SetInEventZone({});
    }
}

void PlayerInteract_BuildingEvent::OnOverlapBuilding(const ColliderList& colliders) {
    const auto zone = std::ranges::find_if(
        colliders, [](const Ref<Collider>& collider) { return static_cast<bool>(collider); });
    if (zone == colliders.end()) {
        EnterZone({});
        return;
    }

    const Ref<Building> building = (*zone)->FindInParents<Building>();
    const Ref<BuildingEventHolder> holder = building ? building->stateController() : nullptr;
    // A building without a running event is passed over without leaving the zone; leaving is then
    // up to OnFrame. The check also lets BeginRepair read currentState()->state without a test of
    // its own.
    if (holder && holder->currentState() != nullptr) {
        EnterZone(holder);
    }
}

bool PlayerInteract_BuildingEvent::IsStandingStill() const {
    return _playerBuilder->movementModule->GetMovementState() == MovementState::idle;
}

void PlayerInteract_BuildingEvent::EnterZone(Ref<BuildingEventHolder> holder) {
    SetInEventZone(IsStandingStill() ? holder : nullptr);
}

void PlayerInteract_BuildingEvent::SetInEventZone(Ref<BuildingEventHolder> holder) {
    const bool entering = static_cast<bool>(holder);
    // Only presence is compared, not which holder it is, so a second building reported during a
    // repair is ignored until the first one has been left.
    if (entering == _inEventZone) {
        return;
    }

    if (entering) {
        BeginRepair(holder);
    } else {
        EndRepair();
    }
    // Set last, so InEventZone() still gives the old answer while BeginRepair or EndRepair runs.
    _inEventZone = entering;
}

void PlayerInteract_BuildingEvent::BeginRepair(Ref<BuildingEventHolder> holder) {
    // Must be set before SetInteractableAnim, which reads it to choose the tool and the building
    // to face.
    _stateController = holder;
    currentRepairPerSecond = GetRepairValue(holder->currentState()->state);
    holder->StartRepair(currentRepairPerSecond);
    SetInteractableAnim(true);
}

void PlayerInteract_BuildingEvent::EndRepair() {
    SetInteractableAnim(false);
    // Has to follow SetInteractableAnim, which sets _isActive to true even when it switches the
    // animation off.
    _isActive = false;

    const Ref<BuildingEventHolder> holder = std::exchange(_stateController, {});
    if (!holder) {
        return;
    }
    // An event still running means the player left early, so the rate given in BeginRepair is
    // passed to SkipRepair. Otherwise the building is fixed, and an ad is shown.
    if (holder->currentState() != nullptr) {
        tween::Kill(_playerBuilder->rg);
        holder->SkipRepair(currentRepairPerSecond);
    } else {
        Log::Info("building fixed");
        AdvertisingAdapter::ShowInterstitialAd();
    }
}

// The first tool with a level above 0 decides, so the pump goes before the extinguisher and their
// values never add up. A tool value of 0.5 gives (0.5 + 1) * 0.2 = 0.3 per second; without a tool,
// or for a virus, it stays at 0.2.
float PlayerInteract_BuildingEvent::GetRepairValue(BuildingEventEnum state) const {
    if (state == BuildingEventEnum::Fire) {
        for (const Ref<Upgrade>& tool : {waterPumpUpgrade, fireExtinguisherUpgrade}) {
            if (tool->GetLevel() > 0) {
                return (tool->GetCurrentUpgradeValue() + 1) * plainRepairPerSecond;
            }
        }
    }
    return plainRepairPerSecond;
}

void PlayerInteract_BuildingEvent::SetInteractableAnim(bool enable) {
    if (_interactionAnimRunning == enable) {
        return;
    }
    _interactionAnimRunning = enable;
    _isActive = true;
    SetLoadShown(!enable);

    if (!enable) {
        const Ref<WaterEventAnimation> tools = _playerBuilder->view()->eventRelay;
        tools->DestroyVirusFx();
        tools->DestroyFireFx();
        SetExtinguishing(false);
        SetHealing(false);
        return;
    }

    if (_stateController->IsIn(BuildingEventEnum::Virus)) {
        SetHealing(true);
    } else {
        SetExtinguishing(true);
    }
    _playerBuilder->movementModule->LookAt(_stateController->GetNode(), faceBuildingSeconds);
}

void PlayerInteract_BuildingEvent::SetLoadShown(bool shown) const {
    Stack()->SetActive(shown);

    const auto& views = _playerBuilder->buffViews()->effects;
    // A view whose buff is not running is left alone; otherwise taking the load up again would
    // show a buff the player does not have.
    if (carriedBuffView < views.size() && views[carriedBuffView].isUsing) {
        views[carriedBuffView].SetVisibility(shown);
    }
}

void PlayerInteract_BuildingEvent::SetExtinguishing(bool on) const {
    const Ref<WaterEventAnimation> tools = _playerBuilder->view()->eventRelay;
    const Ref<Animator> animator = _playerBuilder->anim;

    animator->SetFloat("Fire_event_type", tools->waterToolData().animTypeKey);
    // The trigger depends on whether anything is carried. Hiding the stack does not empty it, so
    // the count still holds after SetLoadShown.
    animator->SetTrigger(Stack()->ChildCount() == 0 ? "Put_move" : "Put_move_item");
    animator->SetBool("Put_out", on);
    tools->GetToolObject()->SetActive(on);
}

void PlayerInteract_BuildingEvent::SetHealing(bool on) const {
    const Ref<Animator> animator = _playerBuilder->anim;
    animator->SetTrigger(Stack()->ChildCount() == 0 ? "Throw_pills_move" : "Throw_pills_move_item");
    animator->SetBool("Throw_pills", on);
}

Ref<Node> PlayerInteract_BuildingEvent::Stack() const {
    // Inactive nodes must be searched too, because SetLoadShown deactivates this very node and
    // later calls have to find it again.
    return _playerBuilder->FindInChildren<StackHandler>(Search::IncludeInactive)->GetNode();
}

} // namespace game

/*
 * Carries a delivery at one building from order to payment. The controller starts the mission, the
 * collector reports each change, which is passed back so that the totals are counted anew, and its
 * completion ends the mission and sets off the reward and the experience. _hasMission and
 * _isAvailable together decide whether the pad shows: trouble at the building hides it but leaves
 * the mission standing.
 */
#include "game/events/deliveries/DeliverPoint.h"

#include "framework/camera/CameraHandler.h"
#include "framework/config/Database.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/PopupKinds.h"
#include "framework/toasts/UIPopups.h"
#include "game/buildings/Building.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/ResourceView.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr float deliveryExperienceDelay = 1;
constexpr float thanksSeconds = 1.5f;
constexpr Vector2 thanksScale{1.3f, 1.3f};
constexpr float thanksSideways = 0.5f;

constexpr float secondsPerRewardItem = 0.15f;
constexpr float rewardFlightSeconds = 0.5f;
constexpr float rewardFlightAmplitude = 3;
constexpr float rewardShrinkDelay = 0.15f;
constexpr float rewardShrinkSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(DeliverPoint);

void DeliverPoint::Describe(Type<DeliverPoint>& type) {
    type.Field("_collector", &DeliverPoint::_collector).Required();
    type.Field("_building", &DeliverPoint::_building);
    type.Field("_resourceData", &DeliverPoint::_resourceData).Required();
    type.Field("_resourceCount", &DeliverPoint::_resourceCount);
}

void DeliverPoint::OnFirstFrame() {
    _eventController = DiNodeExternal::Get<DeliverEventController>();
    if (!_building) {
        _building = FindInParents<Building>();
    }

    if (_building->IsBuilt()) {
        AddDeliverPoint(0);
    } else {
        // The handler hears of later upgrades too, but AddDeliverPoint acts on level 0 alone.
        _building->onUpgrade.Add(this, &DeliverPoint::AddDeliverPoint);
    }
    if (const Ref<BuildingEventHolder> troubles = _building->stateController()) {
        troubles->onEventFired.Add(
            this, [this](BuildingEventEnum, bool started) { SetAvailable(!started); });
    }

    _collector->GetNode()->SetActive(false);
    _collector->onRequirmentsCompleted.Add(this, &DeliverPoint::EndDeliverMission);
    _collector->onCollectionChanged.Add(
        this, [this](bool, const ResourcePtr&) { SendMissionProgress(); });
}

void DeliverPoint::AddDeliverPoint(int level) {
    if (level == 0) {
        SetAvailable(true);
        _eventController->AddDeliverPoint(this);
    }
}

void DeliverPoint::SetAvailable(bool state) {
    _isAvailable = state;
    // Without a mission only the flag changes, or a building that recovers would show a pad with
    // nothing to deliver.
    if (_hasMission) {
        _collector->GetNode()->SetActive(state);
    }
}

void DeliverPoint::StartDeliverMission(Ref<ResourceData> kind, int count) {
    _collector->GetNode()->SetActive(true);
    _collector->SetCollectorRequirments({std::make_shared<ResourcesRequirement>(kind, count)});
    // Must be set before SendMissionProgress, which does nothing without it. The requirements are
    // in place by then, so the new order enters the totals at once.
    _hasMission = true;
    SendMissionProgress();
}

void DeliverPoint::SendMissionProgress() const {
    if (_hasMission) {
        _eventController->UpdateDeliverInfo();
    }
}

void DeliverPoint::EndDeliverMission() {
    // Sent while _hasMission is still true. After the flag is cleared the call would be skipped,
    // and the controller would not recount for the finished order.
    SendMissionProgress();
    _collector->GetNode()->SetActive(false);
    _hasMission = false;

    // Nothing below waits for this routine, so the point can be given its next order while reward
    // items are still in the air.
    Start(Reward());
    tween::AfterRealTime(deliveryExperienceDelay, {this, &DeliverPoint::GrantExperience});
    _eventController->EndDeliverMission(this);
}

void DeliverPoint::GrantExperience() const {
    UpgradesLevelService::Get()->AddExp(InteractionType::Deliver,
                                        _collector->GetResourceCanvasPosition());
}

// Items leave 0.15 s apart and fly for 0.5 s, so several are under way together: of four, the last
// leaves at 0.45 s and lands at about 0.95 s.
Routine DeliverPoint::Reward() {
    ShowThanks();
    for (int thrown = 0; thrown < _resourceCount; ++thrown) {
        ThrowRewardItem();
        co_await GameSeconds(secondsPerRewardItem);
    }
}

void DeliverPoint::ShowThanks() const {
    // The offset follows the camera's right and up, so the popup stands on the same side of the
    // player on screen however the camera is turned.
    const Node& eye = *CameraHandler::MainCamera()->GetNode();
    const Vector3 besidePlayer =
        PlayerBehaviour::Get()->host->Position() + eye.Right() * thanksSideways + eye.Up();

    UIManager::GetModule<UIPopups>()
        ->ProceedPopup<CountIconPopup>(thanksSeconds, thanksScale)
        .SetCountValue(static_cast<float>(_resourceCount), true)
        .SetPositionData(PopupSpace::CanvasSpace, besidePlayer)
        .SetSprite(Database::GetDatabase()->sprites.At("heart"))
        .SetAnimation(PopupAnimation::Up);
}

// The item reaches the player's stack only on landing. Until then just its view flies, and that
// view is destroyed before the item is added.
void DeliverPoint::ThrowRewardItem() const {
    const Ref<CharacterResourceHolder> holder = PlayerBehaviour::Get()->host->resourceHolder();
    const ResourcePtr item = _resourceData->CreateModel();
    const Ref<ResourceView> view = item->InstantiateView();

    const Ref<Node> node = view->GetNode();
    node->SetPosition(_collector->GetResourceCanvasPosition());
    // Turned before the lambda below is made, as that copies the node's rotation.
    node->LookAt(holder->Position() + axis::up);
    // Delay and shrink add up to 0.5 s, the length of the flight, so the item vanishes as it
    // arrives. Change the three times together.
    tween::Scale(node, 0, rewardShrinkSeconds)
        .SetDelay(rewardShrinkDelay)
        .SetEase(tween::Ease::InOutSine);

    // Start and rotations are fixed at the throw, but the holder's position is read anew at each
    // step, so the item still reaches a player who walks away.
    const auto follow = [view, holder, from = Position(), turn = GetNode()->Rotation(),
                         facing = node->Rotation()](float value) {
        view->MoveToCurved(from, turn, holder->Position() + axis::up, facing, value,
                           rewardFlightAmplitude, true, false);
    };
    const auto arrive = [item, holder] {
        item->DestroyView();
        holder->AddResource(item, ResourceMoveType::linear);
    };

    view->isInteractable = false;
    tween::Number(0, 1, rewardFlightSeconds, {holder, follow}).OnComplete({holder, arrive});
}

} // namespace game

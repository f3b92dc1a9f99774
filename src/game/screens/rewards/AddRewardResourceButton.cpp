/*
 * Offers a pile of resources at a building in return for watching an advert. Two conditions govern
 * the offer: isActive, set from the building's level, its events and the game's configuration, and
 * distanceReached, refreshed by a timer while the offer is active. Show and Hide turn them into a
 * fade and use the canvas group's interactable flag as the record of what is shown. A press leads
 * through OnResourceCollect to the advert, and its result comes back to OnAdvertEnded, which hands
 * out the resources.
 */
#include "game/screens/rewards/AddRewardResourceButton.h"

#include "engine/ui/UiTweens.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/audio/AudioHandler.h"
#include "framework/camera/CameraHandler.h"
#include "game/buildings/Building.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr int pilesInReward = 2;
constexpr float distanceCheckPeriod = 0.33f;
constexpr float offerFadeSeconds = 0.3f;
constexpr float resourceRewardVolume = 0.5f;

} // namespace

SKERRY_REGISTER(AddRewardResourceButton);

void AddRewardResourceButton::Describe(Type<AddRewardResourceButton>& type) {
    using Self = AddRewardResourceButton;
    type.Field("_canvas", &Self::_canvas).Required();
    type.Field("_canvasGroup", &Self::_canvasGroup).Required();
    type.Field("_buttonAccessController", &Self::_buttonAccessController);
    type.Field("_button", &Self::_button).Required();
    type.Field("_rewardAdButton", &Self::_rewardAdButton).Required();
    type.Field("_showDistance", &Self::_showDistance);
    type.Field("_resourceCountText", &Self::_resourceCountText).Required();
    type.Field("_icon", &Self::_icon).Required();
    type.Field("_resourceData", &Self::_resourceData).Required();
    type.Field("_adPlace", &Self::_adPlace);
    type.Field("_resourcesCargo", &Self::_resourcesCargo).Required();
    type.Field("_building", &Self::_building).Required();
    type.Operation("OnResourceCollect", &Self::OnResourceCollect);
}

void AddRewardResourceButton::OnFirstFrame() {
    UpdateResourceCount();
    _resourcesCargo->onCapacityChanged.Add(this, &AddRewardResourceButton::UpdateResourceCount);
    _building->onUpgrade.Add(this, &AddRewardResourceButton::ActiveCheck);
    // A building without a state controller has no events to withdraw the offer, so its level
    // alone counts.
    if (const Ref<BuildingEventHolder> troubles = _building->stateController()) {
        // The offer is withdrawn when an event starts and comes back when it ends.
        troubles->onEventFired.Add(
            this, [this](BuildingEventEnum, bool started) { SetOffered(!started); });
    }

    // The subscriptions above report later changes, so the present level is checked once by hand.
    ActiveCheck(_building->buildingLevel());
    // The camera's rotation is copied once here, which sets the button parallel to the view; later
    // turns of the camera are not followed.
    UpdateRotation();
    _canvas->SetCamera(CameraHandler::MainCamera());
    _icon->sprite = _resourceData->GetIcon();
    CallEvery(distanceCheckPeriod, distanceCheckPeriod,
              {this, &AddRewardResourceButton::CheckDistance});
}

int AddRewardResourceButton::RewardCount() const {
    // A cargo with a capacity of 12 gives a reward of 24, shown as "+24".
    return pilesInReward * _resourcesCargo->capacity();
}

void AddRewardResourceButton::UpdateResourceCount() {
    // The stored number serves both the label and the payout, so the player receives what the
    // label says.
    _resourceCount = RewardCount();
    _resourceCountText->SetText(fmt::format("+{}", _resourceCount));
}

void AddRewardResourceButton::UpdateRotation() const {
    GetNode()->SetRotation(CameraHandler::MainCamera()->GetNode()->Rotation());
}

void AddRewardResourceButton::ActiveCheck(int level) {
    SetOffered(level >= 0);
}

void AddRewardResourceButton::SetOffered(bool offered) {
    isActive = offered && ZorvanKit::gameConfig().enable_building_reward == 1;
    if (isActive) {
        Show();
    } else {
        Hide();
    }
}

void AddRewardResourceButton::CheckDistance() {
    if (!isActive) {
        return;
    }

    const Vector3 player = PlayerBehaviour::Get()->Position();
    // The distance is measured from the building, not from the button, and a player exactly at
    // _showDistance is out of reach.
    distanceReached = glm::distance(_building->Position(), player) < _showDistance;
    if (distanceReached) {
        Show();
    } else {
        Hide();
    }
}

void AddRewardResourceButton::Show() const {
    // The timer calls this again and again while the player is near; without the first test each
    // call would restart the fade from 0.
    if (_canvasGroup->interactable || !distanceReached) {
        return;
    }

    _rewardAdButton->UpdateButton();
    _canvas->raycasts = true;
    _canvasGroup->interactable = true;
    tween::Kill(_canvasGroup);
    // Real time lets the fade run on even when game time is slowed or stopped.
    tween::Fade(_canvasGroup, 1, offerFadeSeconds).From(0.0f).SetRealTime();
}

void AddRewardResourceButton::Hide() const {
    _canvas->raycasts = false;
    // Only the change from shown to hidden starts a fade. It has no starting value, so it
    // continues from the present alpha if the fade in was not finished.
    if (std::exchange(_canvasGroup->interactable, false)) {
        tween::Kill(_canvasGroup);
        tween::Fade(_canvasGroup, 0, offerFadeSeconds).SetRealTime();
    }
}

void AddRewardResourceButton::OnResourceCollect() {
    // The button stays locked until the advert's result arrives, so one offer cannot be pressed
    // twice meanwhile.
    _button->GetButton()->SetInteractable(false);
    AudioHandler::PlayClip("reward_click", resourceRewardVolume);

    const auto onResult = [this](bool hasReward, AdvertisingAdapter::SuccessType) {
        OnAdvertEnded(hasReward);
    };
    AdvertisingAdapter::ShowRewardedAdWithHardCurrency({this, onResult}, _adPlace);
}

void AddRewardResourceButton::OnAdvertEnded(bool hasReward) const {
    _rewardAdButton->UpdateButton();
    // Unlocking comes before the test of the result, so an advert without a reward leaves the
    // button usable too.
    _button->GetButton()->SetInteractable(true);
    if (!hasReward) {
        return;
    }

    AudioHandler::PlayClip("add_reward", resourceRewardVolume);
    const Ref<CharacterResourceHolder> stack = PlayerBehaviour::Get()->host->resourceHolder();
    // Dynamic capacity is on just for the loop that adds the reward; an early return in between
    // would leave it on.
    stack->SetDynamicCapacity(true);
    for (int given = 0; given < _resourceCount; ++given) {
        stack->AddResource(_resourceData->CreateModel(), ResourceMoveType::linear);
    }
    stack->SetDynamicCapacity(false);
}

} // namespace game

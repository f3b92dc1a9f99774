/*
 * Offers a rewarded advert at the fishing spot and shows a timer text. A click leads to
 * OnRvFishingCollect, and the advert's end to OnAdvertEnded, which calls OnClickButton if the
 * reward was earned.
 */
#include "game/fishing/RvButtonFishing.h"

#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/audio/AudioHandler.h"

namespace game {
namespace {

constexpr float refillVolume = 0.5f;

} // namespace

SKERRY_REGISTER(RvButtonFishing);

void RvButtonFishing::Describe(Type<RvButtonFishing>& type) {
    type.Field("_buttonAccessController", &RvButtonFishing::_buttonAccessController);
    type.Field("_button", &RvButtonFishing::_button).Required();
    type.Field("_rvTimeText", &RvButtonFishing::_rvTimeText).Required();
    type.Field("_rvButtonContent", &RvButtonFishing::_rvButtonContent).Required();
    type.Field("_adPlace", &RvButtonFishing::_adPlace);
    type.Operation("OnRvFishingCollect", &RvButtonFishing::OnRvFishingCollect);
}

void RvButtonFishing::OnRvFishingCollect() {
    // The button stays off until OnAdvertEnded, so a second tap cannot ask for another advert
    // meanwhile.
    _button->GetButton()->SetInteractable(false);
    AudioHandler::PlayClip("reward_click", refillVolume);
    AdvertisingAdapter::ShowRewardedAd({this, &RvButtonFishing::OnAdvertEnded}, _adPlace);
}

void RvButtonFishing::OnAdvertEnded(bool hasReward) const {
    // This comes before the reward is checked, so the player can try again after an advert without
    // one.
    _button->GetButton()->SetInteractable(true);
    if (hasReward) {
        AudioHandler::PlayClip("add_reward", refillVolume);
        OnClickButton();
        EndTimeout();
    }
}

void RvButtonFishing::UpdateTimer(const std::string& text, bool enable) const {
    _rvTimeText->SetText(text);
    _rvTimeText->GetNode()->SetActive(enable);
}

void RvButtonFishing::EndTimeout() const {
    // UpdateTimer leaves this content alone, so ending the timeout has to show it as well as hide
    // the text.
    _rvButtonContent->SetActive(true);
    _rvTimeText->GetNode()->SetActive(false);
}

} // namespace game

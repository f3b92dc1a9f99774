/*
 * Presents one buff and reports whether the player earned it. Show fills the screen from the buff
 * and keeps it in _buff, where OnRvClick later finds the advert's place, so a click needs a Show
 * before it. The answer arrives in OnAnswer, while OnCancelCllick declines without asking for an
 * advert; both end by calling onComplete.
 */
#include "game/offers/popups/BuffPopup.h"

#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/audio/AudioHandler.h"
#include "framework/localization/LocalizationModule.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float buffOfferVolume = 0.5f;

/// Whole hours are dropped.
std::string MinutesAndSeconds(float duration) {
    // A negative duration counts as 0 and reads 00:00. For 3725 seconds, 3725 / 60 = 62 minutes,
    // of which 62 % 60 = 2 are kept, and 5 seconds remain: 02:05.
    const int seconds = std::max(TruncateToInt(duration), 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace

SKERRY_REGISTER(BuffPopup);

void BuffPopup::Describe(Type<BuffPopup>& type) {
    type.Base<OfferPopup>();
    type.Field("_iconImage", &BuffPopup::_iconImage).Required();
    type.Field("_button", &BuffPopup::_button).Required();
    type.Field("_rewardButton", &BuffPopup::_rewardButton).Required();
    type.Field("_description", &BuffPopup::_description).Required();
    type.Field("_durationText", &BuffPopup::_durationText).Required();
    type.Field("_localizationBuffKey1", &BuffPopup::_localizationBuffKey1);
    type.Field("_localizationBuffKey2", &BuffPopup::_localizationBuffKey2);
    type.Field("_localizationDurationKey", &BuffPopup::_localizationDurationKey);
    type.Operation("OnRvClick", &BuffPopup::OnRvClick);
    type.Operation("OnCancelCllick", &BuffPopup::OnCancelCllick);
}

void BuffPopup::Show(Ref<BuffBase> buff, const std::string& firstValueKey) {
    Show();
    _buff = buff;
    AudioHandler::PlayClip(buff->pickupClip, buffOfferVolume);
    ZorvanKit::trackRewardedOffer(buff->rewardPlace);

    _iconImage->sprite = buff->icon;
    _description->SetText(buff->ValuesText(
        firstValueKey.empty() ? _localizationBuffKey1 : firstValueKey, _localizationBuffKey2));
    _durationText->SetText(
        MinutesAndSeconds(buff->duration()) + " " +
        LocalizationUtilities::GetValue(_localizationDurationKey, "min duration"));
}

void BuffPopup::OnRvClick() {
    // Stays off until OnAnswer, so a second tap cannot ask for another advert meanwhile.
    _button->SetInteractable(false);
    AudioHandler::PlayClip("reward_click", buffOfferVolume);

    const auto answer = [this](bool earned, AdvertisingAdapter::SuccessType) { OnAnswer(earned); };
    AdvertisingAdapter::ShowRewardedAdWithHardCurrency({this, answer}, _buff->rewardPlace);
}

void BuffPopup::OnAnswer(bool earned) {
    // Only an earned reward closes the popup. Otherwise the player can try again, so one showing
    // may report false to onComplete more than once.
    if (earned) {
        Hide();
    }
    _rewardButton->UpdateButton();
    _button->SetInteractable(true);
    onComplete(earned);
}

void BuffPopup::OnCancelCllick() {
    Hide();
    AudioHandler::PlayClip("popup_close");
    onComplete(false);
}

} // namespace game

/*
 * Runs the animations that offer popups share and lets only one advert request per popup through
 * at a time. Show starts the panel and the rays, and Hide stops the rays and the glow.
 */
#include "game/offers/popups/OfferPopup.h"

#include "framework/adverts/AdvertisingAdapter.h"

namespace game {
namespace {

constexpr float panelPopSeconds = 0.4f;
constexpr Vector3 raysTurn{0, 0, -360};
constexpr float raysTurnSeconds = 9;

} // namespace

void OfferPopup::Describe(Type<OfferPopup>& type) {
    type.Base<UIScreen>();
    type.Field("_scaledTransform", &OfferPopup::_scaledTransform).Required();
    type.Field("_rays", &OfferPopup::_rays).Required();
    type.Field("_glow", &OfferPopup::_glow).Required();
}

void OfferPopup::Show() {
    UIScreen::Show();
    tween::Scale(_scaledTransform, 1, panelPopSeconds).From(0.0f).SetEase(tween::Ease::OutBack);

    // Ends a turn left from an earlier Show with no Hide in between, so that two never drive the
    // rays at once.
    tween::Kill(_rays);
    // 360 degrees in 9 seconds is a steady 40 a second; each loop goes on from where the last one
    // ended.
    tween::LocalRotate(_rays, raysTurn, raysTurnSeconds)
        .SetRelative()
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless, tween::LoopType::Incremental);
}

void OfferPopup::Hide() {
    UIScreen::Hide();
    _glow->StopAndClear();
    tween::Kill(_rays);
}

void OfferPopup::RequestAdvert(const std::string& place, Callback<bool> onAnswer) {
    // A second request is dropped, and its onAnswer is never called.
    if (std::exchange(_isRequestPending, true)) {
        return;
    }

    const auto answer = [this, onAnswer = std::move(onAnswer)](bool earned) {
        // Cleared before the callback, which may then ask for another advert.
        _isRequestPending = false;
        onAnswer(earned);
    };
    AdvertisingAdapter::ShowRewardedAd({this, answer}, place);
}

} // namespace game

/*
 * Runs a visible countdown and then requests an interstitial for the place it was given. ShowPopup
 * stores the place and the callback and starts the clock, each counted frame redraws the circle,
 * and the frame that reaches zero closes the view and makes the request. The running countdown
 * doubles as the sign that the popup is in use.
 */
#include "sdk/rewards/ZorvanKitInterstitialCirclePopup.h"

#include "sdk/core/AdsManager.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZKUtils.h"
#include "sdk/core/ZorvanKitAssets.h"

namespace sdk {

SKERRY_REGISTER(ZorvanKitInterstitialCirclePopup);

void ZorvanKitInterstitialCirclePopup::Describe(Type<ZorvanKitInterstitialCirclePopup>& type) {
    type.Field("timerText", &ZorvanKitInterstitialCirclePopup::timerText).Required();
    type.Field("progressBar", &ZorvanKitInterstitialCirclePopup::progressBar).Required();
}

Ref<ZorvanKitInterstitialCirclePopup> ZorvanKitInterstitialCirclePopup::GetInstance() {
    if (!_instance) {
        _instance = ZKUtils::AdoptOrMakeView<ZorvanKitInterstitialCirclePopup>(
            ZorvanKitAssets::Instance()->interstitialCircle, "[ZorvanKitInterstitialCirclePopup]");
    }
    return _instance;
}

void ZorvanKitInterstitialCirclePopup::ShowPopup(const std::string& place,
                                                 Callback<> onInterstitialClosed, int countdown) {
    if (isShowing()) {
        // The event names both the refused place and the one being counted for.
        ZKBridgeManager::TrackEvent(
            {.name = "zk_interstitial_popup_skip", .extra1 = place, .extra2 = _place});
        return;
    }

    _interstitialCloseCallback = std::move(onInterstitialClosed);
    _place = place;

    const int remoteDelay = ZKManager::RemoteConfig().ads_settings.zk_interstitial_popup_delay;
    // With a countdown of 0 and a remote delay of 5 the circle runs for 5 seconds.
    _countdown.Reset(static_cast<float>(countdown > 0 ? countdown : remoteDelay));
    // Drawn before the node is activated, so the values of the last run do not flash up.
    ShowTimeLeft();

    ZKBridgeManager::TrackEvent(
        {.name = "zk_interstitial_popup_show", .param2 = countdown, .extra1 = place});
    GetNode()->SetActive(true);
    _countdown.Run();
}

void ZorvanKitInterstitialCirclePopup::OnFrame() {
    if (!_countdown.Advance()) {
        return;
    }

    ShowTimeLeft();
    if (_countdown.Remaining() <= 0) {
        Finish();
    }
}

void ZorvanKitInterstitialCirclePopup::ShowTimeLeft() const {
    const float duration = _countdown.Duration();
    // With 2.4 of 5 seconds left the bar is at 0.48 and the text, rounded up, says 3; it says 0
    // only at the very end.
    progressBar->fillAmount = duration > 0 ? _countdown.Remaining() / duration : 0;
    timerText->SetText(std::to_string(CeilToInt(_countdown.Remaining())));
}

void ZorvanKitInterstitialCirclePopup::Finish() {
    // Stopped before any callback can run, so that a callback may ask for a new countdown without
    // being refused.
    _countdown.Stop();
    GetNode()->SetActive(false);
    ZKBridgeManager::TrackEvent({.name = "zk_interstitial_popup_hide", .extra1 = _place});

    // Taken out of the field first, so a new request made during the call below keeps its own
    // callback.
    const Callback<> onClosed = std::exchange(_interstitialCloseCallback, {});
    if (!AdsManager::Instance().ShowInterstitial(_place, onClosed)) {
        onClosed();
    }
}

} // namespace sdk

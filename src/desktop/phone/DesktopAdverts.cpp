// The part of DesktopSdk that shows adverts.
#include "desktop/phone/DesktopSdk.h"
#include "desktop/phone/PlaceholderAdvert.h"

namespace desktop {

// Every kind of advert shares these conditions: only one can be up at a time, and none can follow
// while a closing report is still owed.
bool DesktopSdk::CanShow(const AdvertSettings& advert) const {
    return advert.available && !_advertIsUp && !_owesClosingReport &&
           Time::PreciseRealNow() >= _readyTime;
}

bool DesktopSdk::CanShowInterstitial(int countdown) const {
    // The countdown looks ahead. With the next interstitial due at 100 and the time at 97, a
    // countdown of 5 gives 102 and passes, while 0 fails. It eases only this interval, not the
    // ready time in CanShow.
    return CanShow(_settings.interstitial) && !_settings.adsDisabled &&
           Time::PreciseRealNow() + countdown >= _nextInterstitialTime;
}

bool DesktopSdk::IsInterstitialAvailable(const std::string& place, int countdown) {
    return _journal.Answer("IsInterstitialAvailable", CanShowInterstitial(countdown),
                           {{"place", place}, {"countdown", countdown}});
}

bool DesktopSdk::IsRewardedAvailable(const std::string& place) {
    return _journal.Answer("IsRewardedAvailable", CanShow(_settings.rewarded), {{"place", place}});
}

bool DesktopSdk::ShowInterstitial(const std::string& place) {
    // A countdown of 0 means that the interval must be over now. The refuses setting lets a show
    // fail even though the availability check said yes.
    const bool accepted = CanShowInterstitial(0) && !_settings.interstitial.refuses;
    if (accepted && _settings.rewardFlow.replacesInterstitials) {
        // Marked before the offer begins, so that the offer already counts as an interstitial when
        // it starts.
        _offerIsAnInterstitial = true;
        BeginAskedOffer(true);
    } else if (accepted) {
        PutUpAdvert(_settings.interstitial, {this, &DesktopSdk::OnInterstitialEnded});
    }
    return _journal.Answer("ShowInterstitial", accepted, {{"place", place}});
}

bool DesktopSdk::ShowRewarded(const std::string& place) {
    const bool accepted = CanShow(_settings.rewarded) && !_settings.rewarded.refuses;
    if (accepted) {
        PutUpAdvert(_settings.rewarded, {this, &DesktopSdk::OnRewardedEnded});
    }
    return _journal.Answer("ShowRewarded", accepted, {{"place", place}});
}

void DesktopSdk::PutUpAdvert(const AdvertSettings& advert, Callback<bool> onEnded) {
    PlaceholderAdvert::Show(advert.seconds, std::move(onEnded));
    _advertIsUp = true;
}

// Both kinds of advert end here, so a rewarded advert also restarts the wait for the next
// interstitial. The wait runs from the end of the advert, not from its start.
void DesktopSdk::OnAdvertEnded() {
    _advertIsUp = false;
    _owesClosingReport = false;
    _offerIsAnInterstitial = false;
    _nextInterstitialTime = Time::PreciseRealNow() + _settings.interstitialInterval;
}

void DesktopSdk::OnInterstitialEnded() {
    // The state is cleared before the report is sent, so a listener that asks for another advert
    // no longer finds this one up.
    OnAdvertEnded();
    _device.CallBack(0, "OnInterstitialClosed", {},
                     [listener = _listener] { listener->OnInterstitialClosed(); });
}

void DesktopSdk::OnRewardedEnded(bool watchedToEnd) {
    // Watching to the end is not enough: the settings must also grant the reward. The lambda
    // copies the result and the listener, so later changes to either member do not affect this
    // report.
    const bool rewarded = watchedToEnd && _settings.grantsReward;
    OnAdvertEnded();
    _device.CallBack(0, "OnRewardedClosed", {{"rewarded", rewarded}},
                     [rewarded, listener = _listener] { listener->OnRewardedClosed(rewarded); });
}

void DesktopSdk::ShowBanner() {
    _journal.Record("ShowBanner");
}

void DesktopSdk::HideBanner() {
    _journal.Record("HideBanner");
}

bool DesktopSdk::IsAdsDisabled() {
    return _journal.Answer("IsAdsDisabled", _settings.adsDisabled);
}

void DesktopSdk::StartOfferwallRewards() {
    _journal.Record("StartOfferwallRewards");
}

} // namespace desktop

// The half of DesktopSdk that shows adverts.
#include "desktop/phone/DesktopSdk.h"
#include "desktop/phone/PlaceholderAdvert.h"

namespace desktop {

bool DesktopSdk::CanShow(const AdvertSettings& advert) const {
    return advert.available && !_advertIsUp && Time::PreciseRealNow() >= _readyTime;
}

bool DesktopSdk::CanShowInterstitial(int countdown) const {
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
    const bool accepted = CanShowInterstitial(0) && !_settings.interstitial.refuses;
    if (accepted) {
        PlaceholderAdvert::Show(_settings.interstitial.seconds,
                                {this, &DesktopSdk::OnInterstitialEnded});
        _advertIsUp = true;
    }
    return _journal.Answer("ShowInterstitial", accepted, {{"place", place}});
}

bool DesktopSdk::ShowRewarded(const std::string& place) {
    const bool accepted = CanShow(_settings.rewarded) && !_settings.rewarded.refuses;
    if (accepted) {
        PlaceholderAdvert::Show(_settings.rewarded.seconds, {this, &DesktopSdk::OnRewardedEnded});
        _advertIsUp = true;
    }
    return _journal.Answer("ShowRewarded", accepted, {{"place", place}});
}

bool DesktopSdk::StartRewardInsteadInterstitial(const std::string& place, int countdown,
                                                bool fromInterstitial) {
    // TODO(reward-popup): start the flow that the device settings choose.
    return _journal.Answer(
        "StartRewardInsteadInterstitial", false,
        {{"place", place}, {"countdown", countdown}, {"fromInterstitial", fromInterstitial}});
}

void DesktopSdk::OnInterstitialEnded() {
    _advertIsUp = false;
    _nextInterstitialTime = Time::PreciseRealNow() + _settings.interstitialInterval;
    _device.CallBack(0, "OnInterstitialClosed", {},
                     [listener = _listener] { listener->OnInterstitialClosed(); });
}

void DesktopSdk::OnRewardedEnded(bool watchedToEnd) {
    const bool rewarded = watchedToEnd && _settings.grantsReward;
    _advertIsUp = false;
    _nextInterstitialTime = Time::PreciseRealNow() + _settings.interstitialInterval;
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

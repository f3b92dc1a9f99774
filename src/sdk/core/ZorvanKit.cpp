/*
 * Takes the game's static calls and passes each to the part that does the work. ZKManager answers
 * for start-up, settings and texts, AdsManager for interstitial and rewarded adverts, and
 * ZKBridgeManager carries banners, events and device screens to the native side. This class holds
 * no state of its own. The debug service's switches are checked here, before an advert request
 * goes any further. The level calls also open and close a measurement on ZKHost.
 */
#include "sdk/core/ZorvanKit.h"

#include "sdk/core/AdsManager.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKHost.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"

namespace sdk {

void ZorvanKit::init(ZorvanKitConfig config) {
    ZKManager::Instance().Initialize(std::move(config));
}

bool ZorvanKit::isInitialized() {
    // True only in the Done stage, so it stays false through the platform, consent and other
    // stages before it.
    return ZKManager::Instance().IsInitialized();
}

const ZorvanKitGameConfig& ZorvanKit::gameConfig() {
    return ZKManager::RemoteConfig().game_settings;
}

ZGSBridge& ZorvanKit::ZGSBridge() {
    return ZKManager::Instance().storageBridge;
}

void ZorvanKit::showBanner() {
    // The switch holds back showing only; hideBanner asks the native side whatever the switch
    // says.
    if (!ZKManager::Instance().debugService.BannerDisabled) {
        ZKBridgeManager::Tell(&INativeSdk::ShowBanner);
    }
}

void ZorvanKit::hideBanner() {
    ZKBridgeManager::Tell(&INativeSdk::HideBanner);
}

bool ZorvanKit::isInterstitialAvailable(const std::string& place, int countdown) {
    return AdsManager::Instance().IsInterstitialAvailable(place, countdown);
}

bool ZorvanKit::isRewardedAvailable(const std::string& place) {
    return AdsManager::Instance().IsRewardedAvailable(place);
}

bool ZorvanKit::showInterstitial(const std::string& place, Callback<> onCloseCallback) {
    // This check comes before the reward flow, so the switch covers both outcomes below. The
    // callback runs before this method returns, and true tells the caller that the advert counts
    // as shown.
    if (ZKManager::Instance().debugService.InterstitialDisabled) {
        onCloseCallback();
        return true;
    }
    // A place forced to the reward flow does not reach ShowInterstitial. Whichever call is made
    // takes over the callback, and its answer goes back to the caller unchanged.
    if (AdsManager::IsForcedToRewardFlow(place)) {
        return AdsManager::Instance().StartRewardFlow(place, std::move(onCloseCallback));
    }
    return AdsManager::Instance().ShowInterstitial(place, std::move(onCloseCallback));
}

void ZorvanKit::showRewarded(const std::string& place, Callback<bool> onCloseCallback) {
    if (ZKManager::Instance().debugService.RewardedDisabled) {
        // With the switch on, the reward counts as earned, and the callback runs before this
        // method returns.
        onCloseCallback(true);
    } else {
        AdsManager::Instance().ShowRewarded(place, std::move(onCloseCallback));
    }
}

void ZorvanKit::trackApplicationLoaded() {
    ZKBridgeManager::TrackEvent("application_loaded", Value::Map());
}

void ZorvanKit::trackLevelStarted(int level) {
    ZKBridgeManager::TrackEvent({.name = "level_started", .param1 = level});
    // Opens the measurement that trackLevelCompleted closes. Only the closing call is given the
    // level.
    ZKHost::Instance()->OpenLevelMeasurement();
}

void ZorvanKit::trackLevelCompleted(const std::string& tag, int level, std::int64_t score) {
    // The level and score go in the first two numbers, and the tag has a field of its own, apart
    // from the extras.
    ZKBridgeManager::TrackEvent(
        {.name = "level_completed", .param1 = level, .param2 = score, .tag = tag});
    ZKHost::Instance()->CloseLevelMeasurement(level);
}

void ZorvanKit::trackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place) {
    // The 0 fills the third number, which selects the overload with three numbers. An amount of 50
    // with a total of 1200 at "shop" gives param1 50, param2 1200, param3 0 and extra1 "shop".
    trackEvent("soft_income", amount, total, 0, place);
}

void ZorvanKit::trackSoftOutcome(std::int64_t amount, std::int64_t total,
                                 const std::string& place) {
    trackEvent("soft_outcome", amount, total, 0, place);
}

void ZorvanKit::trackRewardedOffer(const std::string& place, const std::string& extra,
                                   ZKEventLimit eventLimit) {
    // Of the track methods here, this one alone refuses to send before start-up is done. The event
    // is dropped, not queued, and the error line shows only while the log gate is open.
    if (!isInitialized()) {
        ZorvanKitDebug::LogError("Wait for ZorvanKit initialization.");
        return;
    }
    // The limit travels as the event's first number, 0 for Disabled and 1 for Enabled. The place
    // becomes extra1 and the extra text extra2.
    trackEvent("rewarded_offer", static_cast<int>(eventLimit), place, extra);
}

void ZorvanKit::trackEvent(const std::string& eventName, const std::string& eventExtra1,
                           const std::string& eventExtra2) {
    ZKBridgeManager::TrackEvent({.name = eventName, .extra1 = eventExtra1, .extra2 = eventExtra2});
}

void ZorvanKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           const std::string& eventExtra1, const std::string& eventExtra2) {
    ZKBridgeManager::TrackEvent(
        {.name = eventName, .param1 = eventParam1, .extra1 = eventExtra1, .extra2 = eventExtra2});
}

void ZorvanKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2, std::int64_t eventParam3,
                           const std::string& eventExtra1) {
    ZKBridgeManager::TrackEvent({.name = eventName,
                                 .param1 = eventParam1,
                                 .param2 = eventParam2,
                                 .param3 = eventParam3,
                                 .extra1 = eventExtra1});
}

std::string ZorvanKit::getLocalizedString(const std::string& key,
                                          const std::vector<std::string>& values) {
    return ZKManager::Instance().GetLocalizedString(key, values);
}

void ZorvanKit::changeLanguage(ZorvanKitLanguage language,
                               const Callback<bool>& OnLanguageChanged) {
    ZKManager::Instance().ChangeLanguage(language, OnLanguageChanged);
}

bool ZorvanKit::showRateAppPopup() {
    return ZKBridgeManager::Ask(&INativeSdk::ShowRateAppPopup);
}

bool ZorvanKit::showCustomRateAppPopup(int rate) {
    // The rate has to go along with the call, so a lambda holding its own copy stands where the
    // neighbouring methods pass a plain member pointer.
    return ZKBridgeManager::Ask(
        [rate](INativeSdk& native) { return native.ShowCustomRateAppPopup(rate); });
}

bool ZorvanKit::IsRateAppPopupShown() {
    return ZKBridgeManager::Ask(&INativeSdk::IsRateAppPopupShown);
}

bool ZorvanKit::IsPopupShown() {
    return ZorvanKitRiiPopup::IsFullViewShown();
}

void ZorvanKit::revokeGdprConsent() {
    ZKBridgeManager::Tell(&INativeSdk::RevokeGdprConsent);
}

std::optional<bool> ZorvanKit::isGdprApplicable() {
    return ZKBridgeManager::Ask(&INativeSdk::IsGdprApplicable);
}

std::string ZorvanKit::OpenSupportPage(const std::string& extra) {
    return ZKBridgeManager::Ask([&](INativeSdk& native) { return native.OpenSupportPage(extra); });
}

} // namespace sdk

/*
 * Routes requests for adverts through static methods to the one supplier that the first adapter
 * finds in OnCreate. The show methods first ask AreAdvertsOn, which is also false while there is
 * no adapter; callbacks are then answered at once, and banner and rating calls do nothing. Rewards
 * that can be paid in hard currency try the wallet first and fall back to ShowRewardedAd.
 */
#include "framework/adverts/AdvertisingAdapter.h"

#include "framework/user/User.h"
#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {

namespace {

constexpr float ticketCountSeconds = 0.1f;

} // namespace

SKERRY_REGISTER(AdvertisingAdapter);

void AdvertisingAdapter::Describe(Type<AdvertisingAdapter>& type) {
    type.Field("settings", &AdvertisingAdapter::settings).Required();
}

void AdvertisingAdapter::OnCreate() {
    // A later adapter removes its whole node before touching the shared state.
    if (_instance) {
        Destroy(GetNode());
        return;
    }

    _instance = this;
    _advertising = Find<IAdvertising>();
    // Asks the supplier directly, because the static HideBanner does nothing while adverts are
    // off.
    if (!settings->enableAds) {
        _advertising->HideBanner();
    }
    GetNode()->KeepAcrossScenes();
}

bool AdvertisingAdapter::AreAdvertsOn() {
    return _instance && _instance->settings->enableAds;
}

void AdvertisingAdapter::Trace(std::string_view line) {
    // Reads the instance unchecked, so call it only after AreAdvertsOn has said yes.
    if (_instance->settings->enabledLogs) {
        Log::Info("{}", line);
    }
}

void AdvertisingAdapter::ShowInterstitialAd(const std::string& place, Callback<> onHideCallback) {
    if (!AreAdvertsOn()) {
        onHideCallback();
        return;
    }
    Trace("try show inter");
    _advertising->ShowInterstitial(place, std::move(onHideCallback));
}

void AdvertisingAdapter::ShowRewardedAd(Callback<bool> callback, const std::string& place) {
    if (!AreAdvertsOn()) {
        callback(true);
        return;
    }
    Trace("try show reward");
    _advertising->ShowRewarded(place, std::move(callback));
}

void AdvertisingAdapter::ShowRewardedAdWithHardCurrency(Callback<bool, SuccessType> callback,
                                                        const std::string& place) {
    const Ref<UserData> wallet = User::GetData();
    if (wallet->GetMoneys(MoneyType::HardCurrency) <= 0) {
        // Holds its own copy of the callback, since the advert may close after this method has
        // returned.
        const auto report = [callback](bool earned) {
            callback(earned, earned ? SuccessType::ViewingAds : SuccessType::None);
        };
        ShowRewardedAd(Callback<bool>::Unowned(report), place);
        return;
    }

    // A balance of 1 is enough. It is spent before the callback hears of success, and the supplier
    // is not asked.
    wallet->RemoveMoneys(1, false, MoneyType::HardCurrency, ticketCountSeconds);
    callback(true, SuccessType::UseTickedAds);
    Log::Info("Use tickets");
    ZorvanKit::trackEvent("ticket_outcome", place);
}

void AdvertisingAdapter::ShowBanner() {
    if (AreAdvertsOn()) {
        Trace("show banner");
        _advertising->ShowBanner();
    }
}

void AdvertisingAdapter::HideBanner() {
    if (AreAdvertsOn()) {
        _advertising->HideBanner();
    }
}

void AdvertisingAdapter::ShowRateUs() {
    if (AreAdvertsOn()) {
        _advertising->ShowRateUs();
    }
}

bool AdvertisingAdapter::isADPlaying() {
    // May be asked before any adapter exists, when the answer is no.
    return _advertising && _advertising->IsADPlaying();
}

} // namespace Nerith::Core

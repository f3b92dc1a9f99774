/*
 * Passes advert requests to ZorvanKit and uses one flag to keep interstitials and rewarded adverts
 * from overlapping. Each show method either answers at once or wraps the caller's callback with
 * BeginAdvert, which raises the flag until the wrapper has run. Banner and rating calls pass
 * straight through.
 */
#include "framework/adverts/ZorvanKitAD.h"

#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {

SKERRY_REGISTER(ZorvanKitAD);

void ZorvanKitAD::Describe(Type<ZorvanKitAD>& type) {
    type.Field("_settings", &ZorvanKitAD::_settings).Required();
}

template <class... Args>
Callback<Args...> ZorvanKitAD::BeginAdvert(Callback<Args...> onClose) {
    adPlaying = true;
    return {this, [this, onClose = std::move(onClose)](Args... args) {
                // The flag falls only after onClose returns, so an advert asked for inside it is
                // turned away.
                onClose(args...);
                adPlaying = false;
            }};
}

void ZorvanKitAD::ShowInterstitial(const std::string& place, Callback<> onHide) {
    // A refusal calls the caller's own callback, leaving the flag of a running advert alone.
    if (!isInterstitialAvailable(place) || adPlaying) {
        onHide();
        return;
    }
    if (_settings->enabledLogs) {
        Log::Info("show inter: {}", place);
    }

    const Callback<> close = BeginAdvert(std::move(onHide));
    // On a false return the wrapper is run here, which also lowers the flag; left up, it would
    // block later adverts.
    if (!ZorvanKit::showInterstitial(place, close)) {
        close();
    }
}

void ZorvanKitAD::ShowRewarded(const std::string& place, Callback<bool> onReward) {
    if (!isRewardedAvailable(place) || adPlaying) {
        onReward(false);
        return;
    }
    if (_settings->enabledLogs) {
        Log::Info("show reward: {}", place);
    }
    ZorvanKit::showRewarded(place, BeginAdvert(std::move(onReward)));
}

void ZorvanKitAD::ShowBanner() {
    ZorvanKit::showBanner();
}

void ZorvanKitAD::HideBanner() {
    ZorvanKit::hideBanner();
}

void ZorvanKitAD::ShowRateUs() {
    ZorvanKit::showRateAppPopup();
}

bool ZorvanKitAD::isInterstitialAvailable(const std::string& place) const {
    return ZorvanKit::isInterstitialAvailable(place);
}

bool ZorvanKitAD::isRewardedAvailable(const std::string& place) const {
    return ZorvanKit::isRewardedAvailable(place);
}

} // namespace Nerith::Core

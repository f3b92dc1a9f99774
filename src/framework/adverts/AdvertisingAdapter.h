#pragma once

#include "framework/adverts/ADSettings.h"
#include "framework/adverts/IAdvertising.h"

namespace Nerith::Core {

/// The one way in which the game shows adverts. The first adapter outlives its scene, and later
/// ones remove themselves. Without one, or with adverts off, every reward is granted at once.
class AdvertisingAdapter final : public Component {
public:
    enum class SuccessType { None, ViewingAds, UseTickedAds };

    /// The place of the interstitials at natural pauses of play.
    static constexpr const char* inGamePlace = "ad_interstitial_ingame";

    static void Describe(Type<AdvertisingAdapter>& type);

    static Ref<AdvertisingAdapter> instance() { return _instance; }
    static Ref<IAdvertising> advertising() { return _advertising; }

    static void ShowInterstitialAd(const std::string& place = inGamePlace,
                                   Callback<> onHideCallback = {});

    /// The callback hears whether the reward was earned.
    static void ShowRewardedAd(Callback<bool> callback, const std::string& place);

    /// Spends a ticket in place of the advert when the player has one, even with adverts off.
    static void ShowRewardedAdWithHardCurrency(Callback<bool, SuccessType> callback,
                                               const std::string& place);

    static void ShowBanner();
    static void HideBanner();
    static void ShowRateUs();

    /// True until the caller's callback has returned, so that cannot start another advert.
    static bool isADPlaying();

    Ref<ADSettings> settings;

private:
    void OnCreate() override;

    static bool AreAdvertsOn();
    static void Trace(std::string_view line);

    inline static Ref<AdvertisingAdapter> _instance;
    inline static Ref<IAdvertising> _advertising;
};

} // namespace Nerith::Core

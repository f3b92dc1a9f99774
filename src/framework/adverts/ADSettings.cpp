/*
 * Registers the advert settings as an asset type and describes each setting as a field under its
 * own name, with separate interstitial, rewarded and banner units for iOS and Android.
 */
#include "framework/adverts/ADSettings.h"

namespace Nerith::Core {

SKERRY_REGISTER(ADSettings);

void ADSettings::Describe(Type<ADSettings>& type) {
    // No field here is marked Required, and the switches start as off.
    type.Field("mediationDebug", &ADSettings::mediationDebug);
    type.Field("enabledLogs", &ADSettings::enabledLogs);
    type.Field("enableAds", &ADSettings::enableAds);
    type.Field("iosInterstitialAdUnitId", &ADSettings::iosInterstitialAdUnitId);
    type.Field("iosRewardedAdUnitId", &ADSettings::iosRewardedAdUnitId);
    type.Field("iosBannerADUnitId", &ADSettings::iosBannerADUnitId);
    type.Field("androidInterstitialAdUnitId", &ADSettings::androidInterstitialAdUnitId);
    type.Field("androidRewardedAdUnitId", &ADSettings::androidRewardedAdUnitId);
    type.Field("androidBannerADUnitId", &ADSettings::androidBannerADUnitId);
}

} // namespace Nerith::Core

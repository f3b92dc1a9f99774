/*
 * Describes the asset's template fields by name for the engine, and loads one shared copy of the
 * asset on demand.
 */
#include "sdk/core/ZorvanKitAssets.h"

namespace sdk {

SKERRY_REGISTER(ZorvanKitAssets);

void ZorvanKitAssets::Describe(Type<ZorvanKitAssets>& type) {
    type.Field("uiPortrait", &ZorvanKitAssets::uiPortrait);
    type.Field("uiLandscape", &ZorvanKitAssets::uiLandscape);
    type.Field("interstitialCircle", &ZorvanKitAssets::interstitialCircle);
    type.Field("riiPopup", &ZorvanKitAssets::riiPopup);
    type.Field("riiNotification", &ZorvanKitAssets::riiNotification);
    type.Field("riiSkipNotification", &ZorvanKitAssets::riiSkipNotification);
    type.Field("advertisingIdPopup", &ZorvanKitAssets::advertisingIdPopup);
    type.Field("offerwallRewardPopup", &ZorvanKitAssets::offerwallRewardPopup);
}

Ref<ZorvanKitAssets> ZorvanKitAssets::Instance() {
    // Later calls reuse the loaded asset. If a load leaves the reference empty, the next call
    // tries again, so callers must be ready for an empty result.
    if (!_instance) {
        _instance = Assets::Load<ZorvanKitAssets>("ZorvanKitAssets");
    }
    return _instance;
}

} // namespace sdk

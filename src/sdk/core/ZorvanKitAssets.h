#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// The templates of the SDK's own views. Any may be missing.
class ZorvanKitAssets final : public Asset {
public:
    static void Describe(Type<ZorvanKitAssets>& type);

    static Ref<ZorvanKitAssets> Instance();

    Ref<Node> uiPortrait;
    Ref<Node> uiLandscape;
    Ref<Node> interstitialCircle;
    Ref<Node> riiPopup;
    Ref<Node> riiNotification;
    Ref<Node> riiSkipNotification;
    Ref<Node> advertisingIdPopup;
    Ref<Node> offerwallRewardPopup;

private:
    inline static Ref<ZorvanKitAssets> _instance;
};

} // namespace sdk

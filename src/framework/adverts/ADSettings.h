#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

/// Whether the game shows adverts, and the units that they are booked under.
class ADSettings final : public Asset {
public:
    static void Describe(Type<ADSettings>& type);

    bool mediationDebug = false;
    bool enabledLogs = false;

    /// When off, every reward is granted without an advert.
    bool enableAds = false;

    std::string iosInterstitialAdUnitId;
    std::string iosRewardedAdUnitId;
    std::string iosBannerADUnitId;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string androidBannerADUnitId;
};

} // namespace Nerith::Core

#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

/// A supplier of adverts. It always calls back, at once when it has none to show.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual void ShowInterstitial(const std::string& place, Callback<> onHide) = 0;
    virtual void ShowRewarded(const std::string& place, Callback<bool> onReward) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowRateUs() = 0;

    virtual bool IsADPlaying() const = 0;
    virtual bool isInterstitialAvailable(const std::string& place) const = 0;
    virtual bool isRewardedAvailable(const std::string& place) const = 0;
};

} // namespace Nerith::Core

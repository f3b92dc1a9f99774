#pragma once

#include "framework/adverts/ADSettings.h"
#include "framework/adverts/IAdvertising.h"

namespace Nerith::Core {

/// Shows the publisher's adverts, one at a time.
class ZorvanKitAD final : public Component, public IAdvertising {
public:
    static void Describe(Type<ZorvanKitAD>& type);

    void ShowInterstitial(const std::string& place, Callback<> onHide) override;
    void ShowRewarded(const std::string& place, Callback<bool> onReward) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowRateUs() override;

    bool IsADPlaying() const override { return adPlaying; }
    bool isInterstitialAvailable(const std::string& place) const override;
    bool isRewardedAvailable(const std::string& place) const override;

private:
    /// Counts as playing until the callback that it gives has been called, whatever has become of
    /// `onClose` and its owner by then.
    template <class... Args>
    Callback<Args...> BeginAdvert(Callback<Args...> onClose);

    Ref<ADSettings> _settings;
    bool adPlaying = false;
};

} // namespace Nerith::Core

#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "sdk/rewards/Countdown.h"

namespace sdk {

/// A small circle that counts down to an interstitial, and then asks for it.
class ZorvanKitInterstitialCirclePopup final : public Component {
public:
    static void Describe(Type<ZorvanKitInterstitialCirclePopup>& type);

    /// Made at first use, and kept. Throws when there is no template for it.
    static Ref<ZorvanKitInterstitialCirclePopup> GetInstance();

    /// A `countdown` of 0 or less takes the remote delay. The callback also runs if the advert is
    /// then refused, but never for a request that comes while another is counting.
    void ShowPopup(const std::string& place, Callback<> onInterstitialClosed, int countdown);

    bool isShowing() const { return _countdown.IsRunning(); }

private:
    void OnFrame() override;
    void ShowTimeLeft() const;
    void Finish();

    inline static Ref<ZorvanKitInterstitialCirclePopup> _instance;

    Ref<TextLabel> timerText;
    Ref<UiImage> progressBar;

    std::string _place;
    Countdown _countdown;
    Callback<> _interstitialCloseCallback;
};

} // namespace sdk

#pragma once

#include "sdk/rewards/Countdown.h"
#include "sdk/rewards/RiiDynamicLayoutBuilder.h"

namespace sdk {

/// Offers a reward for an advert in place of an interstitial, in full or as an icon, until the
/// player chooses or its time runs out. The native side hears the choice; nothing is credited here.
class ZorvanKitRiiPopup final : public Component {
public:
    static void Describe(Type<ZorvanKitRiiPopup>& type);

    /// Made at first use, and kept. Throws when there is no template for it.
    static Ref<ZorvanKitRiiPopup> GetInstance();
    static bool IsShowing() { return _instance && _instance->_countdown.IsRunning(); }

    /// Whether it is showing in full, over play; the icon leaves play free.
    static bool IsFullViewShown();

    /// Reports `Closed` even if it was not showing.
    static void HideIfExists();

    /// An offer `fromInter` stands in for an interstitial, and never shrinks to the icon.
    void Show(const RCRiiRewardItemDTO& reward, float remainingTime, bool popupFirst,
              std::optional<RCRiiUiConfigDTO> uiConfig, Callback<ZKRiiPopupState> onStateChanged,
              bool fromInter);

    /// Tells the native side nothing.
    void Hide();

private:
    void OnFrame() override;

    void SetUpViews();
    void UpdateTimers() const;
    void OpenFullView(bool fromIcon);
    void OpenIconView();
    void Report(ZKRiiPopupState state) const;

    void OnButton(AdButtonAction action, AdType adType);
    void OnBackgroundClick();
    void ChoosePremium();
    void ChooseRegular();

    inline static Ref<ZorvanKitRiiPopup> _instance;

    Ref<Node> popupRoot;
    Ref<Node> iconRoot;
    Ref<RiiDynamicLayoutBuilder> popupDynamicLayoutBuilder;
    Ref<RiiDynamicLayoutBuilder> iconDynamicLayoutBuilder;

    RCRiiRewardItemDTO _reward;
    std::optional<RCRiiUiConfigDTO> _uiConfig;
    Callback<ZKRiiPopupState> _stateChangedCallback;
    Countdown _countdown; ///< Runs for as long as a show lasts.
    bool _fromInter = false;
};

} // namespace sdk

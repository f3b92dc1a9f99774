#pragma once

#include "engine/ui/TextLabel.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/offers/popups/OfferPopup.h"

namespace game {

/// Offers a lump of the stage's production as money, and runs the HUD button that opens it. Its own
/// reward button pays.
class UITaxesPopup final : public OfferPopup {
public:
    static void Describe(Type<UITaxesPopup>& type);

    void Show() override;
    void Hide() override;

    void ShowClick();
    void OnCancelCllick() { Hide(); }

    /// Does nothing when the remote configuration switches taxes off.
    void EnableTaxesButton();

    /// Both do nothing until the button has been enabled.
    void ShowTaxesButton();
    void HideTaxesButton();

    /// Makes the button beckon while the stage's money piles are nearly full.
    void CheckTaxesProgress();
    static float GetTaxesProgress();

    void UpdateMoneys();

private:
    void OnCreate() override;

    Ref<UiImage> _moneyIcon;
    Ref<TextLabel> _label;
    Ref<PerfectButtonAnimation> _taxesButton;

    RoutineHandle _refreshing;
    bool _popupShowed = false;
    bool _taxesShowed = false;
    bool _taxesEnabled = false;
};

} // namespace game

#pragma once

#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/adverts/UiRewardAdButton.h"
#include "framework/counters/UIStagesProgress.h"
#include "framework/widgets/UIProgress.h"
#include "framework/widgets/UISelectableItem.h"
#include "game/Prelude.h"

namespace game {

/// What the buttons of the screens' gallery do, where a wired call cannot say it.
class ScreensGallery final : public Component {
public:
    static void Describe(Type<ScreensGallery>& type);

    /// Opens the gallery anew in a moment: the screens at the end of a run have no way back.
    void StartOver();
    void ShowLogo();
    void ShowFingerPath();

    void ShowCountToast();
    void ShowOtherToasts();
    void FlyMoney();

    /// Costs a ticket or an advert, and wins a ticket.
    void SpinWheel();

    /// Completes a point of the row, or begins it again when it is full.
    void Advance();
    void ShowLeague(int tab);

private:
    void OnFirstFrame() override;
    void OnSpinPaid(bool isPaid, AdvertisingAdapter::SuccessType);
    void WinTicket();
    void ResetProgress();

    Ref<RectTransform> _purse;
    Ref<UiRewardAdButton> _spinButton;
    std::vector<Ref<UISelectableItem>> _slots;
    Ref<UIProgress> _progress;
    Ref<UIStagesProgress> _stages;

    /// For each tab, counted from 0.
    std::vector<int> _stageOfTab;
};

} // namespace game

#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "sdk/core/InPlayRevenueData.h"
#include "sdk/promo/CrossPromoService.h"

namespace sdk {

/// The promotion box. It shows a video of another app or an in-play advert, as the remote
/// configuration says, and chooses again after a period or when the video ends.
class CrossPromo final : public Component {
public:
    enum class MediationType { CrossPromo, InPlay, Mediation, Disabled };

    static void Describe(Type<CrossPromo>& type);

    /// For the SDK's core, once it has started.
    static void Init();
    static bool IsCrossPromoEnabled();

    /// In seconds, and at least 1.
    static int GetCrossRefreshTimeout();
    static int GetInPlayRefreshTimeout();

    /// Whether a box shows a video or an in-play advert.
    static bool IsAnyShowing();

    static bool CanShowInPlay();
    static int ChooseWinner(const CrossPromoResponseLine& line,
                            const InPlayRevenueData& inPlayData);

    /// The native side's description of its advert, with the figures that it lacks.
    static Value GetInPlayAdInfo(const InPlayRevenueData& inPlayData, double inPlayCpm);

    /// When there is nothing to show, nothing is tried again until the next call.
    void Show();
    void Hide();
    void HideAds();
    void StopRefreshTimer() { _refreshWait.Stop(); }
    void OnVideoFinished();

    /// Gives the seconds until the next choice; 0 when nothing was shown.
    int ShowMediated();

    /// True whenever there is a line, even if it then fails to play.
    bool TryShowCrossPromo(const CrossPromoResponseLine* line = nullptr);
    bool TryShowInPlay();

private:
    static bool InPlayBeats(const CrossPromoResponseLine* line);
    static Ref<CrossPromo>& Showing();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetInPlayFrameActive(bool active) const;
    Routine RefreshAfter(int seconds);

    Ref<RectTransform> promoRect;
    Ref<Node> inPlayImage;
    Ref<Node> inPlayText;
    Ref<VideoPlayer> videoPlayer;
    Ref<Button> promoButton;

    /// The box that shows something, if any. There is one a stage. Reached through `Showing`,
    /// which checks that it is on the main thread.
    inline static Ref<CrossPromo> _showing;

    RoutineHandle _refreshWait;
    bool _isCrossPromoShown = false;
};

} // namespace sdk

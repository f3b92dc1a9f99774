#pragma once

#include "sdk/Prelude.h"
#include "sdk/core/RiiReward.h"

#include <optional>
#include <string>

namespace sdk {

/// Stands between the game and the native side's adverts: asks whether one is there, starts it,
/// and keeps the caller's callback until it closes.
class AdsManager {
public:
    static AdsManager& Instance() { return Service<AdsManager>(); }

    /// Both repeat their last answer for half a second, whatever the place.
    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool IsRewardedAvailable(const std::string& place);

    /// False: nothing started, and `onClose` never runs.
    bool ShowInterstitial(const std::string& place, Callback<> onClose = {},
                          const Callback<>& onShow = {});

    /// The same, after a circle has counted down; 0 seconds stands for the remote delay.
    bool ShowInterstitialWithCountdown(const std::string& place, int countdown,
                                       Callback<> onClose = {}, const Callback<>& onShow = {});

    /// `onClose` runs exactly once; with false at once when nothing can be shown.
    void ShowRewarded(const std::string& place, Callback<bool> onClose);

    /// Whether the remote configuration replaces this place's interstitial by a reward offer.
    static bool IsForcedToRewardFlow(const std::string& place);

    /// False: nothing started, and `onClose` never runs.
    bool StartRewardFlow(const std::string& place, Callback<> onClose,
                         Callback<ZKRiiPopupState> onState = {});

    void OnInterstitialClosed();
    void OnRewardedClosed(bool rewarded);
    void OnRewardPopupState(ZKRiiPopupState state);
    void OnRewardFlowSkipped();

private:
    struct AvailabilityCache {
        bool answer = false;
        std::optional<std::int64_t> checkedAtMs;

        bool Get(std::string_view method, const std::function<bool()>& ask);
    };

    void FinishRewardFlow();

    AvailabilityCache _interstitialCache;
    AvailabilityCache _rewardedCache;
    Callback<> _onInterstitialClosed;
    Callback<bool> _onRewardedClosed;
    Callback<> _onRewardFlowClosed;
    Callback<ZKRiiPopupState> _onRewardPopupState;
};

} // namespace sdk

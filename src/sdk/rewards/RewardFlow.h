#pragma once

#include "sdk/core/RiiReward.h"

namespace sdk {

/// Answers the native side's reports about a reward offer by bringing up the right view.
class RewardFlow {
public:
    static void OnStart(ZKRiiUiState state, int duration, const std::string& rewardJson,
                        bool fromInterstitial);
    static void OnRewardReceived(const std::string& rewardJson);
};

} // namespace sdk

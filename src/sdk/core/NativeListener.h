#pragma once

#include "sdk/core/NativeSdk.h"

namespace sdk {

/// Takes the native side's reports on its threads, and hands each to the main thread. It has no
/// state, so a report that comes late finds nothing that could be gone.
class NativeListener final : public INativeListener {
public:
    static NativeListener& Instance();

    void OnInitStage(int stage, float progress) override;
    void OnRemoteConfigUpdated(const std::string& path) override;
    void OnInterstitialClosed() override;
    void OnRewardedClosed(bool rewarded) override;
    void OnRewardFlowStarted(ZKRiiUiState state, int duration, const std::string& reward,
                             bool fromInterstitial) override;
    void OnRewardReceived(const std::string& reward) override;
    void OnLogInStateChanged(bool loggedIn) override;
};

} // namespace sdk

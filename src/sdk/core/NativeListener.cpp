/*
 * Passes the native side's reports on to the managers that handle them. Each method logs its
 * report at once, on the thread that called it, and posts a closure that does the real work on the
 * main thread. The managers are thus touched only inside the closures, and need no locks for these
 * calls.
 */
#include "sdk/core/NativeListener.h"

#include "sdk/core/AdsManager.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZKThreadService.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/rewards/RewardFlow.h"

namespace sdk {
namespace {

// `handle` runs after the reporting method may have returned, so it must own what it uses. The
// closures below capture by value for that reason: a captured reference to `path` or `reward`
// could point to a string that is gone.
void LogAndPost(std::string_view report, std::function<void()> handle) {
    ZorvanKitDebug::Log(fmt::format("[NativeListener] {}", report));
    ZKThreadService::RunOnMainThread(std::move(handle));
}

} // namespace

NativeListener& NativeListener::Instance() {
    // Built on first use; the language makes this initialisation safe even if several threads
    // arrive together.
    static NativeListener listener;
    return listener;
}

void NativeListener::OnInitStage(int stage, float progress) {
    LogAndPost("OnInitStage", [=] { ZKManager::Instance().OnInitStage(stage, progress); });
}

void NativeListener::OnRemoteConfigUpdated(const std::string& path) {
    LogAndPost("OnRemoteConfigUpdated", [=] { RemoteConfigManager::ApplyFile(path); });
}

void NativeListener::OnInterstitialClosed() {
    LogAndPost("OnInterstitialClosed", [] { AdsManager::Instance().OnInterstitialClosed(); });
}

void NativeListener::OnRewardedClosed(bool rewarded) {
    LogAndPost("OnRewardedClosed", [=] { AdsManager::Instance().OnRewardedClosed(rewarded); });
}

void NativeListener::OnRewardFlowStarted(ZKRiiUiState state, int duration,
                                         const std::string& reward, bool fromInterstitial) {
    // The reward travels as JSON text and is left to `RewardFlow` to read.
    LogAndPost("OnRewardFlowStarted",
               [=] { RewardFlow::OnStart(state, duration, reward, fromInterstitial); });
}

void NativeListener::OnRewardReceived(const std::string& reward) {
    LogAndPost("OnRewardReceived", [=] { RewardFlow::OnRewardReceived(reward); });
}

void NativeListener::OnLogInStateChanged(bool loggedIn) {
    // Raises the event that `ZorvanKitAuthButton` listens to for its refresh.
    LogAndPost("OnLogInStateChanged",
               [=] { ZKManager::Instance().Config().onLogInStateChanged(loggedIn); });
}

} // namespace sdk

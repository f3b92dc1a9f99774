#pragma once

#include "sdk/Prelude.h"
#include "sdk/core/RiiReward.h"

#include <cstdint>
#include <string>

namespace sdk {

struct AnalyticsEvent {
    std::string name;
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::int64_t param3 = 0;
    std::int64_t param4 = 0;
    std::string extra1;
    std::string extra2;
    std::string tag;
    std::string context;

    /// Everything but the name, as a JSON object.
    Value Values() const;
};

/// What the build and the system say of the app and the device.
struct DeviceFacts {
    std::string packageId;
    std::string operatingSystem;
    int memoryMb = 0;
    std::string promoEndpoint; ///< Scheme and host; empty for no promotion.
};

/// What the native side reports. It calls these on threads of its own.
class INativeListener {
public:
    virtual ~INativeListener() = default;

    /// Stages run from 1 to 7, and progress from 0 to 1.
    virtual void OnInitStage(int stage, float progress) = 0;
    virtual void OnRemoteConfigUpdated(const std::string& path) = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnRewardedClosed(bool rewarded) = 0;

    /// Asked for or not. The reward is an `RCRiiRewardItemDTO`, as JSON.
    virtual void OnRewardFlowStarted(ZKRiiUiState state, int duration, const std::string& reward,
                                     bool fromInterstitial) = 0;
    virtual void OnRewardReceived(const std::string& reward) = 0;

    virtual void OnLogInStateChanged(bool loggedIn) = 0;
};

/// The publisher's SDK on the device. It is called on the main thread only, and may throw.
class INativeSdk {
public:
    virtual ~INativeSdk() = default;

    /// The listener lives for the process.
    virtual void Start(const std::string& startJson, const std::string& buildSwitches,
                       INativeListener& listener) = 0;

    // Adverts. One that is accepted ends in exactly one closing report.

    virtual bool IsInterstitialAvailable(const std::string& place, int countdown) = 0;
    virtual bool IsRewardedAvailable(const std::string& place) = 0;
    virtual bool ShowInterstitial(const std::string& place) = 0;
    virtual bool ShowRewarded(const std::string& place) = 0;
    virtual bool StartRewardInsteadInterstitial(const std::string& place, int countdown,
                                                bool fromInterstitial) = 0;
    virtual void HandleRewardInsteadInterstitialAction(ZKRiiAction action) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsAdsDisabled() = 0;
    virtual void StartOfferwallRewards() = 0;

    // An advert over a part of the game, placed in the device's points from the bottom left.
    virtual bool IsInPlayAvailable() = 0;
    virtual bool ShowInPlay(Vector2Int center, Vector2Int size) = 0;
    virtual void HideInPlay() = 0;

    /// An `InPlayRevenueData`, as JSON; empty when there is none.
    virtual std::string GetBestLoadedInPlayAd() = 0;

    // Analytics

    virtual void TrackEvent(const std::string& name, const Value& values) = 0;
    virtual void SetExternalData(const std::string& name, const std::string& data) = 0;
    virtual void LogToDebugConsole(const std::string& line, const std::string& level) = 0;

    // The device's own screens

    virtual bool ShowRateAppPopup() = 0;
    virtual bool ShowCustomRateAppPopup(int rate) = 0;
    virtual bool IsRateAppPopupShown() = 0;
    virtual std::string OpenSupportPage(const std::string& extra) = 0;
    virtual void ShowCatalogue(const std::string& placement, const std::string& parameters) = 0;
    virtual void TrackCatalogueOffer(const std::string& sourceType) = 0;

    // The player and the device

    virtual bool IsLoggedIn() = 0;
    virtual void ShowLogin() = 0;
    virtual void ShowProfile() = 0;
    virtual bool IsGdprApplicable() = 0;
    virtual void RevokeGdprConsent() = 0;
    virtual void SetLanguage(const std::string& code) = 0;
    virtual bool IsAppInstalled(const std::string& packageName) = 0;
    virtual bool IsNetworkReachable() = 0;
    virtual DeviceFacts GetDeviceFacts() = 0;

    /// A `RuntimeInfo`, as JSON.
    virtual std::string GetRuntimeInfo() = 0;
};

} // namespace sdk

#pragma once

#include "sdk/core/InPlayRevenueData.h"
#include "sdk/core/NativeSdk.h"
#include "sdk/core/ZKThreadService.h"

namespace sdk {

/// The core's way to the native side. Any thread may use it: every call hops to the main thread.
class ZKBridgeManager {
public:
    /// For the host, before the SDK starts. With no native side every answer is false or empty.
    static void Connect(INativeSdk* native);

    /// Calls the native side and does not wait, so `call` must own what it uses.
    static void Tell(std::function<void(INativeSdk&)> call);

    /// Waits for the native side's answer, which is false or empty when that fails.
    template <class Query, class T = std::invoke_result_t<Query, INativeSdk&>>
    static T Ask(Query query) {
        return ZKThreadService::RunOnMainThreadWithResult(
            [query] { return *_native != nullptr ? std::invoke(query, **_native) : T{}; });
    }

    static void TrackEvent(const AnalyticsEvent& event);
    static void TrackEvent(std::string name, Value values);
    static void TrackEngineException(const std::string& message);

    static bool IsAppInstalled(const std::string& packageName);
    static bool IsAdsDisabled();
    static bool IsNetworkReachable();
    static void HandleRewardInsteadInterstitialAction(ZKRiiAction action);

    /// An empty record when there is none.
    static InPlayRevenueData GetBestLoadedInPlayAd();

    static void SetExternalData(const std::string& name, const std::string& data);
    static void ShowZorvanCatalogue(const std::string& placement,
                                    const std::string& catalogParams = "");
    static void TrackZorvanCatalogueOffer(const std::string& sourceType);

private:
    inline static Resettable<INativeSdk*> _native;
};

} // namespace sdk

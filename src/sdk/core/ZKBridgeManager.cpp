/*
 * Carries the core's calls to the native side on the main thread. Calls without an answer go
 * through Tell and return at once, while questions go through Ask and block the caller until the
 * answer is there. Analytics events take a path of their own, because the game's eventTracked
 * callback hears of them too, before the native side does.
 */
#include "sdk/core/ZKBridgeManager.h"

#include "engine/base/Json.h"
#include "engine/types/Record.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

// Exceptions from the game's callback or from writing the JSON end here as a warning, so the
// native side still gets the event.
void TellEventCallback(const std::string& name, const Value& values) {
    const auto& eventTracked = ZKManager::Instance().Config().eventTracked;
    try {
        if (eventTracked) {
            eventTracked(name, WriteJson(values));
        }
    } catch (const std::exception& error) {
        ZorvanKitDebug::LogWarning(
            fmt::format("[ZKBridgeManager] EventTracked callback exception: {}", error.what()));
    }
}

} // namespace

Value AnalyticsEvent::Values() const {
    return Value::Map({{"param1", param1},
                       {"param2", param2},
                       {"param3", param3},
                       {"param4", param4},
                       {"extra1", extra1},
                       {"extra2", extra2},
                       {"tag", tag},
                       {"context", context}});
}

void ZKBridgeManager::Connect(INativeSdk* native) {
    _native = native;
}

void ZKBridgeManager::Tell(std::function<void(INativeSdk&)> call) {
    ZKThreadService::RunOnMainThread([nativeCall = std::move(call)] {
        // The pointer is tested when the call runs, not when it is queued. `*_native` is the
        // pointer held by the Resettable, and `**_native` is the native side itself.
        if (*_native != nullptr) {
            nativeCall(**_native);
        }
    });
}

void ZKBridgeManager::TrackEvent(const AnalyticsEvent& event) {
    TrackEvent(event.name, event.Values());
}

void ZKBridgeManager::TrackEvent(std::string name, Value values) {
    ZKThreadService::RunOnMainThread([event = std::move(name), details = std::move(values)] {
        // This comes before the null test, so the game hears of events even with no native side
        // connected.
        TellEventCallback(event, details);
        if (*_native != nullptr) {
            (*_native)->TrackEvent(event, details);
        }
    });
}

void ZKBridgeManager::TrackEngineException(const std::string& message) {
    // Should sending a report fail too, that failure is only logged.
    thread_local bool isReporting = false;
    // std::exchange gives the old value and sets the flag: the first call sees false and goes on,
    // while a call nested inside it on the same thread sees true and returns.
    if (std::exchange(isReporting, true)) {
        return;
    }
    TrackEvent({.name = "zk_engine_exception", .extra1 = message});
    isReporting = false;
}

bool ZKBridgeManager::IsAppInstalled(const std::string& packageName) {
    // Capturing by reference works here because Ask blocks until the query has run; the Tell calls
    // below copy their arguments, since their caller may be gone by then.
    return Ask([&](INativeSdk& native) { return native.IsAppInstalled(packageName); });
}

bool ZKBridgeManager::IsAdsDisabled() {
    return Ask(&INativeSdk::IsAdsDisabled);
}

bool ZKBridgeManager::IsNetworkReachable() {
    return Ask(&INativeSdk::IsNetworkReachable);
}

void ZKBridgeManager::HandleRewardInsteadInterstitialAction(ZKRiiAction action) {
    Tell([action](INativeSdk& native) { native.HandleRewardInsteadInterstitialAction(action); });
}

InPlayRevenueData ZKBridgeManager::GetBestLoadedInPlayAd() {
    return Ask([](INativeSdk& native) {
        const std::string json = native.GetBestLoadedInPlayAd();
        // An empty text means that no advert is loaded, so it never reaches the JSON parser.
        return json.empty() ? InPlayRevenueData{} : FromJson<InPlayRevenueData>(json);
    });
}

void ZKBridgeManager::SetExternalData(const std::string& name, const std::string& data) {
    Tell([=](INativeSdk& native) { native.SetExternalData(name, data); });
}

void ZKBridgeManager::ShowZorvanCatalogue(const std::string& placement,
                                          const std::string& catalogParams) {
    Tell([=](INativeSdk& native) { native.ShowCatalogue(placement, catalogParams); });
}

void ZKBridgeManager::TrackZorvanCatalogueOffer(const std::string& sourceType) {
    Tell([=](INativeSdk& native) { native.TrackCatalogueOffer(sourceType); });
}

} // namespace sdk

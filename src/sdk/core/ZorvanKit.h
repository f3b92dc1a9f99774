#pragma once

#include "sdk/core/ZGSBridge.h"
#include "sdk/core/ZorvanKitConfig.h"
#include "sdk/core/ZorvanKitGameConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ZKEventLimit { Disabled, Enabled };

/// Everything that the game asks of the publisher's SDK. For the main thread.
class ZorvanKit {
public:
    static void init(ZorvanKitConfig config);
    static bool isInitialized();

    /// The defaults, until a remote document has arrived. Another may replace it between frames.
    static const ZorvanKitGameConfig& gameConfig();

    static sdk::ZGSBridge& ZGSBridge();

    // Adverts

    static void showBanner();
    static void hideBanner();
    static bool isInterstitialAvailable(const std::string& place, int countdown = 0);
    static bool isRewardedAvailable(const std::string& place);

    /// False: nothing started, and the callback never runs.
    static bool showInterstitial(const std::string& place, Callback<> onCloseCallback = {});

    /// The callback runs exactly once, and says whether the reward was earned.
    static void showRewarded(const std::string& place, Callback<bool> onCloseCallback);

    // Analytics

    static void trackApplicationLoaded();
    static void trackLevelStarted(int level);
    static void trackLevelCompleted(const std::string& tag, int level, std::int64_t score);
    static void trackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place);
    static void trackSoftOutcome(std::int64_t amount, std::int64_t total, const std::string& place);
    static void trackRewardedOffer(const std::string& place, const std::string& extra = "",
                                   ZKEventLimit eventLimit = ZKEventLimit::Enabled);

    static void trackEvent(const std::string& eventName, const std::string& eventExtra1 = "",
                           const std::string& eventExtra2 = "");
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           const std::string& eventExtra1 = "",
                           const std::string& eventExtra2 = "");
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2, std::int64_t eventParam3,
                           const std::string& eventExtra1);

    // Texts

    /// The key itself when there is no such text. "{1}" stands for the first value, and so on.
    static std::string getLocalizedString(const std::string& key,
                                          const std::vector<std::string>& values = {});
    static void changeLanguage(ZorvanKitLanguage language,
                               const Callback<bool>& OnLanguageChanged = {});

    // The device's own screens

    static bool showRateAppPopup();
    static bool showCustomRateAppPopup(int rate = 0);
    static bool IsRateAppPopupShown();

    /// Whether a view of the SDK's own stands over play: the reward offer in full. The promotion
    /// box in its corner does not.
    static bool IsPopupShown();

    static void revokeGdprConsent();

    /// Always has a value.
    static std::optional<bool> isGdprApplicable();
    static std::string OpenSupportPage(const std::string& extra = "");
};

} // namespace sdk

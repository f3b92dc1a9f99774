/*
 * Reads the player's stored language, and writes the settings for the native side as JSON;
 * callbacks and the canvas order stay out of that text.
 */
#include "sdk/core/ZorvanKitConfig.h"

#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"

namespace sdk {

ZorvanKitLanguage StoredLanguage() {
    constexpr int unknown = static_cast<int>(ZorvanKitLanguage::Unknown);
    // A stored number outside the enumeration passes through here, and LanguageCode then gives an
    // empty code for it.
    return static_cast<ZorvanKitLanguage>(Preferences::GetInt("ZorvanKitLanguage", unknown));
}

std::string ZorvanKitConfig::ToStartJson() const {
    const std::string_view language = LanguageCode(overrideSystemLanguage);
    return WriteJson(Value::Map({
        {"appKey", appKey},
        {"attributionConfigUpdate", attributionConfigUpdate},
        {"overrideSystemLanguage", language.empty() ? "en" : language},
        {"overrideAnalyticSegment", overrideAnalyticSegment},
        {"disableAutoBanner", disableAutoBanner},
        {"disableAutoBannerTimeouts", disableAutoBannerTimeouts},
        {"disableInterstitial", disableInterstitial},
        {"customNotificationRequest", customNotificationRequest},
        {"disableBanner", false},
        {"facebookAutoLoggingEnabled", true},
        {"playerId", playerId},
    }));
}

} // namespace sdk

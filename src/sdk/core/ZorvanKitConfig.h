#pragma once

#include "sdk/Prelude.h"
#include "sdk/core/RiiReward.h"
#include "sdk/core/ZorvanKitLanguage.h"

#include <functional>
#include <string>

namespace sdk {

/// The language that the player once chose through the SDK; `Unknown` when there is none.
ZorvanKitLanguage StoredLanguage();

/// What the game hands the SDK when it starts it.
struct ZorvanKitConfig {
    std::string appKey;
    bool attributionConfigUpdate = false;

    /// Raised from the second remote configuration on.
    Event<> remoteConfigUpdated;

    /// Of the publisher's own account.
    Event<bool> onLogInStateChanged;
    std::function<void(const std::string& name, const std::string& valuesJson)> eventTracked;
    Callback<const ZKRewardData&> adRewardReceived;

    ZorvanKitLanguage overrideSystemLanguage = StoredLanguage();
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    int canvasSortingOrder = 10000;
    std::string playerId;

    /// The text that the native side starts from.
    std::string ToStartJson() const;
};

} // namespace sdk

#pragma once

#include "sdk/Prelude.h"
#include "sdk/core/InPlayRevenueData.h"
#include "sdk/core/RiiReward.h"

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

using namespace engine;

/// How the stand-in answers about one kind of advert.
struct AdvertSettings {
    static void Describe(Type<AdvertSettings>& type);

    bool available = true;
    bool refuses = false; ///< Says that one is available, and then will not show it.
    float seconds = 3;
};

/// When, and how, a reward is offered instead of an interstitial.
struct RewardFlowSettings {
    static void Describe(Type<RewardFlowSettings>& type);

    bool available = false;             ///< When the game asks for an offer.
    bool replacesInterstitials = false; ///< When it asks for an interstitial.
    std::optional<float> unaskedAfter;  ///< Once, so long after start-up.
    sdk::ZKRiiUiState state = sdk::ZKRiiUiState::Full;
    int seconds = 10;
    Value reward = Value::Map({{"type", 0}, {"amount", 50}});
};

struct InPlaySettings {
    static void Describe(Type<InPlaySettings>& type);

    bool available = false;
    bool refuses = false;
    sdk::InPlayRevenueData best;
};

struct SignInSettings {
    enum class Outcome { Silent, Interactive, Cancels, Fails, NoActivity, Throws };

    static void Describe(Type<SignInSettings>& type);

    Outcome outcome = Outcome::Silent;
    float seconds = 0.3f;
    int errorCode = 1; ///< For `Fails`.
    std::string errorMessage;
};

/// How the stand-ins for the phone's services answer; see docs/device.md. Times are real seconds.
struct DeviceSettings {
    static void Describe(Type<DeviceSettings>& type);

    /// The defaults for an empty path. Throws `std::runtime_error` for a file that is wrong.
    static DeviceSettings Read(const std::filesystem::path& file);

    float startSeconds = 0.2f;
    std::string secondRemoteConfig; ///< A file, delivered after the start.
    float secondRemoteConfigSeconds = 10;

    AdvertSettings rewarded;
    bool grantsReward = true; ///< For an advert that was watched to its end.
    AdvertSettings interstitial{.available = false};
    float interstitialInterval = 90;
    bool adsDisabled = false;

    RewardFlowSettings rewardFlow;
    InPlaySettings inPlay;
    std::string promoEndpoint;

    SignInSettings signIn;
    bool gdprApplicable = false;
    bool networkReachable = true;
    bool loggedIn = false;
    std::vector<std::string> installedApps;
    std::string language; ///< Empty for the system's.
};

} // namespace desktop

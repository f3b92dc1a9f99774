#pragma once

#include "sdk/Prelude.h"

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

    bool gdprApplicable = false;
    bool networkReachable = true;
    bool loggedIn = false;
    std::vector<std::string> installedApps;
    std::string language; ///< Empty for the system's.
};

} // namespace desktop

#include "desktop/phone/DeviceSettings.h"

#include "engine/base/Json.h"
#include "engine/platform/Files.h"

namespace desktop {

// The texts are the keys that people write in device files, so changing one breaks the files that
// use it, while a member can be renamed freely.
void AdvertSettings::Describe(Type<AdvertSettings>& type) {
    type.Field("available", &AdvertSettings::available);
    type.Field("refuses", &AdvertSettings::refuses);
    type.Field("seconds", &AdvertSettings::seconds);
}

void RewardFlowSettings::Describe(Type<RewardFlowSettings>& type) {
    type.Field("available", &RewardFlowSettings::available);
    type.Field("replacesInterstitials", &RewardFlowSettings::replacesInterstitials);
    // An optional, because having no value means that no unasked offer is made, which differs from
    // 0, an offer right at the end of the start-up.
    type.Field("unaskedAfter", &RewardFlowSettings::unaskedAfter);
    type.Field("state", &RewardFlowSettings::state);
    type.Field("seconds", &RewardFlowSettings::seconds);
    type.Field("reward", &RewardFlowSettings::reward);
}

void InPlaySettings::Describe(Type<InPlaySettings>& type) {
    type.Field("available", &InPlaySettings::available);
    type.Field("refuses", &InPlaySettings::refuses);
    type.Field("best", &InPlaySettings::best);
}

void SignInSettings::Describe(Type<SignInSettings>& type) {
    type.Field("outcome", &SignInSettings::outcome);
    type.Field("seconds", &SignInSettings::seconds);
    type.Field("errorCode", &SignInSettings::errorCode);
    type.Field("errorMessage", &SignInSettings::errorMessage);
}

void DeviceSettings::Describe(Type<DeviceSettings>& type) {
    type.Field("startSeconds", &DeviceSettings::startSeconds);
    type.Field("secondRemoteConfig", &DeviceSettings::secondRemoteConfig);
    type.Field("secondRemoteConfigSeconds", &DeviceSettings::secondRemoteConfigSeconds);
    type.Field("rewarded", &DeviceSettings::rewarded);
    type.Field("grantsReward", &DeviceSettings::grantsReward);
    type.Field("interstitial", &DeviceSettings::interstitial);
    type.Field("interstitialInterval", &DeviceSettings::interstitialInterval);
    type.Field("adsDisabled", &DeviceSettings::adsDisabled);
    type.Field("rewardFlow", &DeviceSettings::rewardFlow);
    type.Field("inPlay", &DeviceSettings::inPlay);
    type.Field("promoEndpoint", &DeviceSettings::promoEndpoint);
    type.Field("signIn", &DeviceSettings::signIn);
    type.Field("gdprApplicable", &DeviceSettings::gdprApplicable);
    type.Field("networkReachable", &DeviceSettings::networkReachable);
    type.Field("loggedIn", &DeviceSettings::loggedIn);
    type.Field("installedApps", &DeviceSettings::installedApps);
    type.Field("language", &DeviceSettings::language);
}

DeviceSettings DeviceSettings::Read(const std::filesystem::path& file) {
    if (file.empty()) {
        // No file was asked for, so the defaults in the header apply.
        return {};
    }

    try {
        const Value document = ParseJson(ReadWholeFile(file).value_or(""));
        // Checked inside the try, where a DataError is given the file's name.
        if (!document.IsMap()) {
            document.Fail("expected a JSON object");
        }

        auto settings = ReadAs<DeviceSettings>(document);
        if (!settings.secondRemoteConfig.empty()) {
            // A relative path is taken from the device file's folder and not from the working
            // folder: second.json named in /tests/device.json becomes /tests/second.json. An
            // absolute path stays as it is.
            settings.secondRemoteConfig = file.parent_path() / settings.secondRemoteConfig;
        }
        return settings;
    } catch (const DataError& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the device file {}: {}", file.string(), error.what()));
    }
}

} // namespace desktop

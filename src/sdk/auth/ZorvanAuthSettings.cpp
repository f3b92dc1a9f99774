/*
 * Loads the sign-in settings, reads the remote switches and filters the log of sign-in. The
 * settings asset is looked up on the first call of `Instance` and then shared through a static
 * reference. Each of the logger's writing methods passes its own gate level to `WriteIfEnabled`,
 * which asks `IsLogEnabled`, and that reads the level from the shared settings. So the first log
 * line may itself load the asset.
 */
#include "sdk/auth/ZorvanAuthSettings.h"

#include "engine/types/Record.h"

namespace sdk {
namespace {

void WriteIfEnabled(ZorvanAuthLogLevel gateLevel, LogLevel level, const std::string& message) {
    if (ZorvanAuthLogger::IsLogEnabled(gateLevel)) {
        Log::Write(level, message);
    }
}

} // namespace

SKERRY_REGISTER(ZorvanAuthSettings);

void ZorvanAuthSettings::Describe(Type<ZorvanAuthSettings>& type) {
    type.Field("_autoLogin", &ZorvanAuthSettings::_autoLogin);
    type.Field("_logLevel", &ZorvanAuthSettings::_logLevel);
    type.Field("_enableiOS", &ZorvanAuthSettings::_enableiOS);
    type.Field("_enableAndroid", &ZorvanAuthSettings::_enableAndroid);
}

Ref<ZorvanAuthSettings> ZorvanAuthSettings::Instance() {
    if (!_instance) {
        _instance = Assets::Find<ZorvanAuthSettings>("ZorvanKit/ZorvanAuthConfig");
    }
    // The warning goes straight to `Log`, because `ZorvanAuthLogger` would call `Instance` again
    // while `_instance` is still empty and recurse without end. The created object is kept, so the
    // lookup and the warning are not repeated on later calls.
    if (!_instance) {
        Log::Warning("[ZorvanAuth] ZorvanAuthSettings not found in Resources. Using defaults.");
        _instance = Assets::Create<ZorvanAuthSettings>();
    }
    return _instance;
}

void ZorvanAuthRemoteConfig::Describe(Type<ZorvanAuthRemoteConfig>& type) {
    type.Field("enabled", &ZorvanAuthRemoteConfig::Enabled);
    type.Field("interactive_enabled", &ZorvanAuthRemoteConfig::InteractiveEnabled);
    type.Field("timeout", &ZorvanAuthRemoteConfig::Timeout);
}

// Only a `DataError` leads to the defaults: enabled 1, interactive 0, timeout 10. Any other
// exception reaches the caller.
ZorvanAuthRemoteConfig ZorvanAuthRemoteConfig::FromJson(std::string_view text) {
    try {
        return engine::FromJson<ZorvanAuthRemoteConfig>(text);
    } catch (const DataError&) {
        return Default();
    }
}

bool ZorvanAuthLogger::IsLogEnabled(ZorvanAuthLogLevel level) {
    const ZorvanAuthLogLevel least = ZorvanAuthSettings::Instance()->LogLevel();
    // The enum runs from `All` (0) to `None` (3), so a higher value is more severe. With `Warning`
    // (1) set, `All` is held back while `Warning` and `Error` pass. `None` is tested apart, since
    // 3 >= 3 would otherwise let a message of level `None` through.
    return least != ZorvanAuthLogLevel::None && level >= least;
}

void ZorvanAuthLogger::Log(const std::string& message) {
    WriteIfEnabled(ZorvanAuthLogLevel::All, LogLevel::Info, message);
}

void ZorvanAuthLogger::LogWarning(const std::string& message) {
    WriteIfEnabled(ZorvanAuthLogLevel::Warning, LogLevel::Warning, message);
}

void ZorvanAuthLogger::LogError(const std::string& message) {
    WriteIfEnabled(ZorvanAuthLogLevel::Error, LogLevel::Error, message);
}

} // namespace sdk

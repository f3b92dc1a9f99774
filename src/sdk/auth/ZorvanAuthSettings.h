#pragma once

#include "sdk/Prelude.h"

namespace sdk {

enum class ZorvanAuthLogLevel { All, Warning, Error, None };

/// Whether, and on which platforms, the player is signed in to the platform's game service.
class ZorvanAuthSettings final : public Asset {
public:
    static void Describe(Type<ZorvanAuthSettings>& type);

    /// The defaults when the asset is missing.
    static Ref<ZorvanAuthSettings> Instance();

    bool AutoLogin() const { return _autoLogin; }
    ZorvanAuthLogLevel LogLevel() const { return _logLevel; }
    bool EnableiOS() const { return _enableiOS; }
    bool EnableAndroid() const { return _enableAndroid; }

private:
    inline static Ref<ZorvanAuthSettings> _instance;

    bool _autoLogin = true;
    ZorvanAuthLogLevel _logLevel = ZorvanAuthLogLevel::All;
    bool _enableiOS = false;
    bool _enableAndroid = false;
};

/// The remote switches of sign-in.
struct ZorvanAuthRemoteConfig {
    static void Describe(Type<ZorvanAuthRemoteConfig>& type);

    static ZorvanAuthRemoteConfig Default() { return {}; }

    /// `Default` for a text that cannot be read.
    static ZorvanAuthRemoteConfig FromJson(std::string_view text);

    int Enabled = 1;
    int InteractiveEnabled = 0;
    float Timeout = 10; ///< Seconds of game time.
};

/// Writes what the settings' log level lets through. For the main thread.
struct ZorvanAuthLogger {
    static bool IsLogEnabled(ZorvanAuthLogLevel level);

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
};

} // namespace sdk

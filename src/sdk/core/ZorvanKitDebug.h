#pragma once

#include "sdk/Prelude.h"

#include <string>

namespace sdk {

/// The SDK's log gate. It writes nothing, errors included, until debug logging is on, and then
/// every line at the one level that is set. Any thread may use it.
class ZorvanKitDebug {
public:
    enum class LogLevel { Verbose, Warning, Error };

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    /// Logs an error, and sends it as an analytics event.
    static void ReportError(const std::string& message);

    static void SetDebugLogging(bool on);
    static void SetLogLevel(LogLevel level);
    static void SetSdkLogsOff(bool off);
};

} // namespace sdk

#pragma once

#include "sdk/Prelude.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace sdk {

/// The SDK's log gate. It writes nothing, errors included, until debug logging is on, and then
/// every line at the one level that is set. Any thread may use it.
class ZorvanKitDebug {
public:
    enum class LogLevel { Verbose, Warning, Error };

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    /// Each of these makes its line only when the gate would let it through: some are asked for
    /// many times a second.
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOpen()) {
            Log(fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOpen()) {
            LogWarning(fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOpen()) {
            LogError(fmt::format(format, std::forward<Args>(args)...));
        }
    }

    /// Whether a line written now would go anywhere.
    static bool IsOpen();

    /// Logs an error, and sends it as an analytics event.
    static void ReportError(const std::string& message);

    static void SetDebugLogging(bool on);
    static void SetLogLevel(LogLevel level);
    static void SetSdkLogsOff(bool off);
};

} // namespace sdk

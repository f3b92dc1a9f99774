#pragma once

#include "engine/base/Event.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The process's log. Any thread may write to it.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string text);

    /// Also writes to `file`, started afresh and capped in size, beginning with the lines written
    /// since the last file was closed. An empty path closes it.
    static void SetFile(const std::filesystem::path& file);

    /// Lines of this level and above go to standard error too. The default is `Warning`.
    static void SetConsoleLevel(LogLevel level);

    /// Raised by `Deliver` for each line written since the last time.
    static Event<const LogLine&>& OnLine();

    /// Hands the waiting lines to the listeners. The frame loop calls it, on the main thread.
    static void Deliver();
};

} // namespace engine

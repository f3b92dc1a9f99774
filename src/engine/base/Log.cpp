/*
 * Sends lines to standard error, a capped file and a queue for listeners, with one mutex over the
 * shared state. `Write` only queues a line for listeners; `Deliver` raises `OnLine` for it later,
 * on the thread that calls it. Lines written while no file is open are kept, up to a limit, and
 * begin the next file that `SetFile` opens.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t maxLogFileBytes = std::size_t{8} << 20;

/// Bounds the memory that lines take while no frame loop is there to deliver them.
constexpr std::size_t maxWaitingLines = 10'000;

/// Lines written before a file is opened, such as the store's word of damage it found, begin it.
constexpr std::size_t maxEarlyLines = 100;

struct LogOutputs {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Warning;
    std::ofstream file;
    std::size_t fileBytes = 0;
    std::vector<LogLine> waiting;
    std::vector<std::string> early; ///< Since the file was last closed, while none is open.
};

LogOutputs& Outputs() {
    // Never freed: static objects may log while the process ends.
    static LogOutputs& outputs = *new LogOutputs;
    return outputs;
}

std::string_view NameOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    default:
        return "info";
    }
}

void WriteToFile(LogOutputs& outputs, std::string_view line) {
    outputs.file << line << std::flush;
    outputs.fileBytes += line.size();
    // Tested after the write, so the file may pass the cap by part of a line and the notice. Once
    // it is closed, `Write` keeps later lines in `early` again.
    if (outputs.fileBytes >= maxLogFileBytes) {
        outputs.file << "warning: the log is full; later lines are left out\n";
        outputs.file.close();
    }
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    const std::string line = fmt::format("{}: {}\n", NameOf(level), text);

    LogOutputs& outputs = Outputs();
    const std::scoped_lock lock(outputs.mutex);
    if (level >= outputs.consoleLevel) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (outputs.file.is_open()) {
        WriteToFile(outputs, line);
    } else if (outputs.early.size() < maxEarlyLines) {
        outputs.early.push_back(line);
    }
    // When the queue is full the new line is dropped and the older ones stay.
    if (outputs.waiting.size() < maxWaitingLines) {
        outputs.waiting.push_back({level, std::move(text)});
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    std::ofstream opened;
    if (!file.empty()) {
        opened.open(file, std::ios::trunc);
        if (!opened) {
            Warning("Cannot write the log to {}", file.string());
        }
    }

    // Locked only now, because the warning above goes through `Write`, which takes this same
    // mutex.
    LogOutputs& outputs = Outputs();
    const std::scoped_lock lock(outputs.mutex);
    // Closes the file open until now; for an empty path nothing takes its place.
    outputs.file = std::move(opened);
    outputs.fileBytes = 0;
    if (outputs.file.is_open()) {
        for (const std::string& line : outputs.early) {
            WriteToFile(outputs, line);
        }
    }
    outputs.early.clear();
}

void Log::SetConsoleLevel(LogLevel level) {
    LogOutputs& outputs = Outputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.consoleLevel = level;
}

Event<const LogLine&>& Log::OnLine() {
    static Event<const LogLine&> onLine;
    return onLine;
}

void Log::Deliver() {
    std::vector<LogLine> lines;
    {
        LogOutputs& outputs = Outputs();
        const std::scoped_lock lock(outputs.mutex);
        // Swapped out so that listeners run without the lock and may log themselves; their lines
        // wait for the next call.
        lines.swap(outputs.waiting);
    }
    for (const LogLine& line : lines) {
        OnLine()(line);
    }
}

} // namespace engine

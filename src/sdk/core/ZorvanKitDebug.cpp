/*
 * Passes the SDK's log lines through one shared gate to the engine's log and the native debug
 * console. The public methods add a prefix, and WriteThroughGate drops the line or writes it at
 * the set level. The gate's fields are atomic, since lines and switches may come from different
 * threads.
 */
#include "sdk/core/ZorvanKitDebug.h"

#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZKBridgeManager.h"

#include <atomic>

namespace sdk {
namespace {

using GateLevel = ZorvanKitDebug::LogLevel;

struct LogGate {
    LogGate() {
        // A reset closes the gate again, since debugLogging goes back to false.
        ResettableState::Add([this] {
            debugLogging = false;
            sdkLogsOff = false;
            level = GateLevel::Verbose;
        });
    }

    std::atomic<bool> debugLogging = false;
    std::atomic<bool> sdkLogsOff = false;
    std::atomic<GateLevel> level = GateLevel::Verbose;
} gate;

void WriteThroughGate(const std::string& line) {
    if (!ZorvanKitDebug::IsOpen()) {
        return;
    }

    constexpr std::array engineLevels{LogLevel::Info, LogLevel::Warning, LogLevel::Error};
    constexpr std::array levelNames{"verbose", "warning", "error"};
    // The level indexes both arrays, so their order must follow the enumeration: Warning is 1,
    // which picks LogLevel::Warning and "warning".
    const auto level = static_cast<std::size_t>(gate.level.load());

    Log::Write(engineLevels[level], line);
    // The function owns copies of the line and name, and reads the remote debug setting when it
    // runs.
    ZKBridgeManager::Tell([line, name = levelNames[level]](INativeSdk& native) {
        if (RemoteConfigManager::Config().runtime.debug >= 1) {
            native.LogToDebugConsole(line, name);
        }
    });
}

} // namespace

bool ZorvanKitDebug::IsOpen() {
    return gate.debugLogging && !gate.sdkLogsOff;
}

void ZorvanKitDebug::Log(const std::string& message) {
    WriteThroughGate("[ZorvanKit] " + message);
}

void ZorvanKitDebug::LogWarning(const std::string& message) {
    WriteThroughGate("[ZorvanKit] " + message);
}

void ZorvanKitDebug::LogError(const std::string& message) {
    WriteThroughGate("[ZorvanKit Error] " + message);
}

void ZorvanKitDebug::ReportError(const std::string& message) {
    LogError(message);
    // The event is sent even when the gate is closed, and without the log prefix.
    ZKBridgeManager::TrackEngineException(message);
}

void ZorvanKitDebug::SetDebugLogging(bool on) {
    gate.debugLogging = on;
}

void ZorvanKitDebug::SetLogLevel(LogLevel level) {
    gate.level = level;
}

void ZorvanKitDebug::SetSdkLogsOff(bool off) {
    gate.sdkLogsOff = off;
}

} // namespace sdk

/*
 * Turns a JSON document into the current RemoteConfig and, for each document after the first,
 * calls the game's remoteConfigUpdated. Loading from a file only adds the reading step before the
 * same path.
 */
#include "sdk/core/RemoteConfigManager.h"

#include "engine/platform/Files.h"
#include "engine/types/Record.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

void RemoteConfigManager::ApplyFile(const std::string& path) {
    if (const std::optional<std::string> text = ReadWholeFile(path)) {
        Apply(*text);
    } else {
        ZorvanKitDebug::ReportError("[OnRemoteConfigUpdated] file not found " + path);
    }
}

void RemoteConfigManager::Apply(const std::string& text) {
    if (!text.starts_with('{')) {
        ZorvanKitDebug::ReportError("[RemoteConfigManager] No data: " + text);
        return;
    }

    // The new configuration is in place before the callback runs, so a game that reads Config()
    // there gets the new values.
    _config = FromJson<RemoteConfig>(text);
    if (*_initialized) {
        ZKManager::Instance().Config().remoteConfigUpdated();
    }
    _initialized = true;

    if (Config().runtime.debug >= 1) {
        ZKManager::Instance().debugService.Start();
        ZorvanKitDebug::SetDebugLogging(true);
    }
}

} // namespace sdk

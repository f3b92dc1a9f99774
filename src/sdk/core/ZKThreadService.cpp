/*
 * Passes work to the main-thread dispatcher, and turns a standard exception from that work into an
 * error line and an engine exception report.
 */
#include "sdk/core/ZKThreadService.h"

#include "sdk/core/ZKBridgeManager.h"

namespace sdk {

std::string WithTrace(const std::exception& error) {
    return fmt::format("{}, stacktrace: {}", error.what(), TypeName(typeid(error)));
}

void ZKThreadService::RunOnMainThread(std::function<void()> action) {
    // The try block travels inside the posted function, so it covers the action wherever the
    // dispatcher runs it.
    ZKMainThreadDispatcher::Post([guarded = std::move(action)] {
        try {
            guarded();
        } catch (const std::exception& error) {
            Report("[RunOnMainThread] error: " + WithTrace(error));
        }
    });
}

void ZKThreadService::Report(const std::string& message) {
    Log::Error("[ZKThreadService] {}", message);
    ZKBridgeManager::TrackEngineException(message);
}

} // namespace sdk

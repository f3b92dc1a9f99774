/*
 * Passes sign-in requests to the Android plug-in and brings its answers back to the main thread.
 * Authenticate checks for an activity, logs a diagnosis, makes sure that the dispatcher exists,
 * and gives the plug-in wrapped callbacks that queue the caller's own. Failures found before that
 * are answered directly, inside the call. The queries go through Query, which turns an exception
 * into an empty result.
 */
#include "sdk/auth/GPGSBridge.h"

#include "engine/base/Text.h"
#include "sdk/auth/SignInMainThreadDispatcher.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"

namespace sdk {
namespace {

void LogBridge(std::string_view line, LogLevel level = LogLevel::Info) {
    Log::Write(level, fmt::format("[GPGS_DIAG] [GPGSBridge] {}", line));
}

std::string DeviceSummary() {
    const DeviceFacts facts = ZKBridgeManager::Ask(&INativeSdk::GetDeviceFacts);
    return fmt::format("appId={0}, appVersion={1}, engine={1}, device={2}, os={3}", facts.packageId,
                       App::Version(), ZKManager::RuntimeInfo().deviceModel.value_or(""),
                       facts.operatingSystem);
}

/// Only for the log: sign-in is tried whatever comes of it.
void Diagnose(ISignInPlugin& plugin) {
    for (const std::string name :
         {"com.korrin.gpgs.GPGSPlugin", "com.korrin.gpgs.GPGSPlugin$AuthCallback"}) {
        // Each class has its own try, so a missing one is logged and the next is still looked up.
        try {
            plugin.LoadClass(name);
            LogBridge("Class.forName OK: " + name);
        } catch (const std::exception& error) {
            LogBridge("Class.forName FAILED: " + name + ". " + error.what(), LogLevel::Error);
        }
    }

    try {
        if (const std::string info = plugin.getDebugInfo(); !info.empty()) {
            LogBridge("Java debug info: " + info);
        }
    } catch (const std::exception& error) {
        LogBridge(fmt::format("Java debug info unavailable: {}", error.what()));
    }
}

// The arguments are taken and captured by value, because the action runs in a later call, when the
// plug-in's own strings may be gone. An empty answer is dropped without being queued.
template <class... Args>
void AnswerLater(const std::function<void(Args...)>& answer, Args... args) {
    if (answer) {
        SignInMainThreadDispatcher::Enqueue([answer, args...] { answer(args...); });
    }
}

/// What the plug-in calls on its own thread: it only logs, and hands the answer on.
SignInAnswers AuthCallback(const SignInAnswers& answers) {
    // The answers are captured by copy, since the plug-in may call long after Authenticate and its
    // caller have returned.
    const auto onSuccess = [answers](const std::string& id, const std::string& name,
                                     PlatformAuthType type) {
        LogBridge(fmt::format("onSuccess - playerId: {0}, displayName: {1}, authType: {2}", id,
                              name, static_cast<int>(type)));
        AnswerLater(answers.onSuccess, id, name, type);
    };
    const auto onFailed = [answers](int code, const std::string& message) {
        LogBridge(fmt::format("onFailed - errorCode: {0}, message: {1}", code, message));
        AnswerLater(answers.onFailed, code, message);
    };
    const auto onUIRequired = [answers] {
        LogBridge("onUIRequired - sign-in UI will be shown");
        AnswerLater(answers.onUIRequired);
    };
    return {onSuccess, onFailed, onUIRequired};
}

// The handler runs before Authenticate returns, so a caller must have its own state ready before
// it asks.
void FailAtOnce(const SignInAnswers& answers, int code, const std::string& message) {
    if (answers.onFailed) {
        answers.onFailed(code, message);
    }
}

} // namespace

// Throws instead of returning null, so each caller in this class calls it inside a try and a
// missing plug-in is handled like any failed call.
ISignInPlugin& GPGSBridge::Plugin() {
    if (*_plugin == nullptr) {
        throw std::runtime_error("The device has no sign-in plug-in");
    }
    return **_plugin;
}

void GPGSBridge::Authenticate(const SignInAnswers& answers, bool allowInteractive) {
    LogBridge(fmt::format("Authenticate requested (allowInteractive: {0}). {1}",
                          text::TrueOrFalse(allowInteractive), DeviceSummary()));

    try {
        if (Plugin().HasActivity()) {
            Diagnose(Plugin());
            // Called for its effect: it creates the dispatcher here, on the main thread, if there
            // is none. Without its frame step the queued answers would never run.
            SignInMainThreadDispatcher::Instance();
            Plugin().authenticate(allowInteractive, AuthCallback(answers));
            return;
        }
    } catch (const std::exception& error) {
        LogBridge(fmt::format("Error calling authenticate: {}", error.what()), LogLevel::Error);
        // A missing plug-in also ends here, with -100, while a plug-in without an activity gets
        // -110 below.
        FailAtOnce(answers, callFailed, error.what());
        return;
    }

    const std::string message = "There is no current activity";
    LogBridge(message, LogLevel::Error);
    FailAtOnce(answers, noActivity, message);
}

// The name serves only the log. An empty optional means that the call threw, whereas an empty
// string from the plug-in is passed on as it is.
template <class T>
std::optional<T> GPGSBridge::Query(std::string_view name, T (ISignInPlugin::*query)()) {
    try {
        return (Plugin().*query)();
    } catch (const std::exception& error) {
        LogBridge(fmt::format("Error calling {}: {}", name, error.what()), LogLevel::Error);
        return std::nullopt;
    }
}

bool GPGSBridge::IsAuthenticated() {
    // A failed call counts as not signed in.
    return Query("isAuthenticated", &ISignInPlugin::isAuthenticated).value_or(false);
}

std::optional<std::string> GPGSBridge::GetPlayerId() {
    return Query("getPlayerId", &ISignInPlugin::getPlayerId);
}

std::optional<std::string> GPGSBridge::GetDisplayName() {
    return Query("getDisplayName", &ISignInPlugin::getDisplayName);
}

} // namespace sdk

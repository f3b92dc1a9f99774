#pragma once

#include "sdk/auth/SignInPlugin.h"

namespace sdk {

/// The way to Android's sign-in plug-in. Its failures are logged and answered, never thrown.
class GPGSBridge {
public:
    static constexpr int callFailed = -100;
    static constexpr int noActivity = -110;

    /// For the host, before the first scene.
    static void Connect(ISignInPlugin* plugin) { _plugin = plugin; }

    /// The answers come on the main thread: the bridge's own failures at once, the rest later.
    static void Authenticate(const SignInAnswers& answers, bool allowInteractive);

    static bool IsAuthenticated();
    static std::optional<std::string> GetPlayerId();
    static std::optional<std::string> GetDisplayName();

private:
    static ISignInPlugin& Plugin();

    template <class T>
    static std::optional<T> Query(std::string_view name, T (ISignInPlugin::*query)());

    inline static Resettable<ISignInPlugin*> _plugin;
};

} // namespace sdk

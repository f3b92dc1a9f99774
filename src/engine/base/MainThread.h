#pragma once

#include <string_view>

namespace engine {

/// The thread that runs the app, which all objects belong to. A few places that another thread
/// would corrupt without a sound, such as counters and tables learnt on first use, check that they
/// are on it. Checking costs a call and a compare, so it belongs on paths that run once per type or
/// per change, not per object in a frame.
class MainThread {
public:
    /// The app records the thread that makes it, and forgets it as it ends. With no app, every
    /// thread counts as main, so that the next app may be made on another.
    static void RecordCurrent();
    static void Forget();

    static bool IsCurrent();

    /// Off the main thread, a fault that names `what`: logged and counted, so that tests and the
    /// headless runner fail. The call then goes on, as there is no net on another thread to stop
    /// it at.
    static void Assert(std::string_view what) {
        if (!IsCurrent()) {
            ReportStray(what);
        }
    }

private:
    [[gnu::cold]] static void ReportStray(std::string_view what);
};

} // namespace engine

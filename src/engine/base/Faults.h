#pragma once

#include "engine/base/Object.h"

#include <exception>
#include <string_view>

namespace engine {

/// The net under every callback: a fault is logged and counted, and the game goes on. Tests and the
/// headless runner fail on any count above zero.
class Faults {
public:
    /// Logs an error that names `culprit`, if there is one, and counts it.
    static void Report(const Object* culprit, std::string_view what);

    static int Count();
    static void Reset();
};

/// Runs `work`; whatever it throws becomes a fault of `culprit`. Returns whether it got through.
/// The culprit's memory must outlive the call, as that of nodes and components always does.
template <class Work>
bool Guard(const Object* culprit, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Faults::Report(culprit, error.what());
        return false;
    }
}

} // namespace engine

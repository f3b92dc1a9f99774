#pragma once

#include "sdk/core/ZKMainThreadDispatcher.h"

#include <exception>
#include <string>

namespace sdk {

/// An error as the SDK's reports word it. C++ keeps no trace, so the error's class stands in.
std::string WithTrace(const std::exception& error);

/// The hop to the main thread, with failures turned into error reports. Any thread may use it.
class ZKThreadService {
public:
    static void RunOnMainThread(std::function<void()> action);

    /// A function that throws gives false, 0 or an empty value.
    template <class Function, class T = std::invoke_result_t<Function>>
    static T RunOnMainThreadWithResult(Function function) {
        try {
            return ZKMainThreadDispatcher::Send<T>(std::move(function));
        } catch (const std::exception& error) {
            Report(fmt::format("[RunOnMainThreadWithResult] exception: {}", error.what()));
            return T{};
        }
    }

private:
    static void Report(const std::string& message);
};

} // namespace sdk

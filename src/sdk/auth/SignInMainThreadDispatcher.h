#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Brings the sign-in plug-in's answers to the main thread. An action that throws ends that
/// frame's run, and the rest wait for the next.
class SignInMainThreadDispatcher final : public Component {
public:
    /// For the start of the process.
    static void Initialize();
    static Ref<SignInMainThreadDispatcher> Instance();

    /// From any thread, and from within an action.
    static void Enqueue(std::function<void()> action);

private:
    void OnFrame() override;

    inline static Ref<SignInMainThreadDispatcher> _instance;
};

} // namespace sdk

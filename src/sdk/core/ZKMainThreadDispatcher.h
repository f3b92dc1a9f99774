#pragma once

#include "sdk/Prelude.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace sdk {

/// Brings work from the SDK's threads to the main thread, once a frame.
class ZKMainThreadDispatcher final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view TAG = "[ZKMainThreadDispatcher]";
    static constexpr std::string_view GAME_OBJECT_NAME = "[ZorvanKitMainThreadDispatcher]";

    ~ZKMainThreadDispatcher() override;

    static bool IsMainThread();
    static int GetMainThreadId();

    /// `Initialize`, for the start of the process: a failure is logged, not thrown.
    static void RuntimeInitialize();

    /// Makes the dispatcher, unless there is one.
    static void Initialize();

    /// On the main thread the action runs at once; from another, in the next frame.
    static void Post(Action action);

    /// Gives what the function returns or throws on the main thread, and waits for that. From
    /// another thread it throws when there is no dispatcher, or the app ends first.
    template <class T>
    static T Send(std::function<T()> function) {
        if (!function) {
            return T{};
        }
        if (IsMainThread()) {
            Initialize();
            return function();
        }

        // Only the queue holds the task, so that dropping the queue wakes this thread.
        auto task = std::make_shared<std::packaged_task<T()>>(std::move(function));
        std::future<T> result = task->get_future();
        EnqueueForAnswer([queued = std::move(task)] { (*queued)(); });
        return result.get();
    }

private:
    static void EnqueueForAnswer(Action action);

    void OnCreate() override;
    void OnFrame() override;
    void OnTeardown() override;

    inline static Ref<ZKMainThreadDispatcher> _instance;

    std::vector<Action> _localQueue;
    bool _isInCharge = false;
};

} // namespace sdk

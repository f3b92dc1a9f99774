#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// The thread on which the phone calls back, in order. What has not begun when it ends is dropped.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();

    void Run(std::function<void()> callback);
    void WaitUntilIdle();

private:
    void Work();

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _callbacks; ///< The first stays here while it runs.
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace desktop

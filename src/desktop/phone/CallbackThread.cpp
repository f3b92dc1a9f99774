/*
 * Runs callbacks one at a time on a thread of its own. Run queues them and Work takes them from
 * the front, while one condition variable wakes both the worker and whoever waits for the queue to
 * empty.
 */
#include "desktop/phone/CallbackThread.h"

namespace desktop {

// _thread is declared last, so the lock and the queue exist before Work uses them.
CallbackThread::CallbackThread() : _thread([this] { Work(); }) {}

CallbackThread::~CallbackThread() {
    {
        const std::scoped_lock lock(_lock);
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
}

void CallbackThread::Run(std::function<void()> callback) {
    const std::scoped_lock lock(_lock);
    _callbacks.push_back(std::move(callback));
    _changed.notify_all();
}

void CallbackThread::WaitUntilIdle() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return _callbacks.empty(); });
}

void CallbackThread::Work() {
    std::unique_lock lock(_lock);
    while (true) {
        _changed.wait(lock, [this] { return _isEnding || !_callbacks.empty(); });
        if (_isEnding) {
            return;
        }

        const std::function<void()> callback = std::move(_callbacks.front());
        // With the lock released, a callback can call Run itself without a deadlock.
        lock.unlock();
        callback();
        lock.lock();

        _callbacks.pop_front();
        _changed.notify_all();
    }
}

} // namespace desktop

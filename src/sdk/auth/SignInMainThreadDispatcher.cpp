/*
 * Holds actions from any thread in one locked queue and runs them on the main thread, in the order
 * they came, from a component's frame step. Enqueue needs no component, but the actions wait until
 * Initialize or Instance has created one.
 */
#include "sdk/auth/SignInMainThreadDispatcher.h"

#include <deque>
#include <mutex>

namespace sdk {
namespace {

struct SignInQueue {
    SignInQueue() {
        // A reset drops the actions still waiting, so none of them runs afterwards.
        ResettableState::Add([this] {
            const std::scoped_lock guard(Lock);
            _executionQueue.clear();
        });
    }

    /// Empty when nothing waits.
    std::function<void()> Take() {
        // The lock covers only the removal. The action runs after it is released, so it may call
        // Enqueue without a deadlock.
        const std::scoped_lock guard(Lock);
        std::function<void()> action;
        if (!_executionQueue.empty()) {
            action = std::move(_executionQueue.front());
            _executionQueue.pop_front();
        }
        return action;
    }

    std::mutex Lock;
    std::deque<std::function<void()>> _executionQueue;
} signInQueue;

} // namespace

SKERRY_REGISTER(SignInMainThreadDispatcher);

void SignInMainThreadDispatcher::Initialize() {
    if (_instance) {
        return;
    }

    const Ref<Node> node = Node::Create("SignInMainThreadDispatcher");
    node->KeepAcrossScenes();
    _instance = node->AddComponent<SignInMainThreadDispatcher>();
    Log::Info("[GPGS_DIAG] The sign-in dispatcher was initialised on the main thread");
}

Ref<SignInMainThreadDispatcher> SignInMainThreadDispatcher::Instance() {
    if (!_instance) {
        Log::Warning("[GPGS_DIAG] The sign-in dispatcher was accessed before initialisation, and "
                     "may misbehave off the main thread");
        Initialize();
    }
    return _instance;
}

void SignInMainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock guard(signInQueue.Lock);
    // An empty action must stay out, because OnFrame would take it for the end of the queue.
    if (action) {
        signInQueue._executionQueue.push_back(std::move(action));
    }
}

void SignInMainThreadDispatcher::OnFrame() {
    // Actions added by an action run in this same frame. Each is removed before it runs, so one
    // that throws is not tried again.
    while (const std::function<void()> action = signInQueue.Take()) {
        action();
    }
}

} // namespace sdk

/*
 * Queues actions from other threads in a shared mailbox, which the dispatcher component empties on
 * the main thread once a frame. A call made on the main thread skips the queue and runs directly.
 * Posted work may wait in the mailbox for a dispatcher to appear, but work whose caller blocks for
 * an answer is refused while none is alive. The mailbox outlives the component, and its lock
 * guards the queue and the open flag.
 */
#include "sdk/core/ZKMainThreadDispatcher.h"

#include "sdk/core/ZKThreadService.h"

#include <atomic>
#include <mutex>

namespace sdk {
namespace {

/// Threads are numbered from 1 as they first ask.
int CurrentThreadId() {
    static std::atomic<int> lastId = 0;
    // The initializer runs once for each thread, so a thread keeps its number for life.
    thread_local const int id = ++lastId;
    return id;
}

/// What all threads share.
struct Mailbox {
    // The mailbox is a global object, so this runs before main and claims number 1 ahead of later
    // threads.
    Mailbox() {
        // The thread that starts the process is number 1.
        CurrentThreadId();
        ResettableState::Add([this] { Close(); });
    }

    void SetOpen(bool open) {
        const std::scoped_lock lock(_queueLock);
        isOpen = open;
    }

    /// Drops what is queued, which fails every `Send` that waits.
    void Close() {
        const std::scoped_lock lock(_queueLock);
        isOpen = false;
        // Destroying a queued packaged_task that has not run breaks its promise, so the thread
        // blocked in Send wakes with a std::future_error.
        _queue.clear();
    }

    std::atomic<int> _mainThreadId = 0;
    std::mutex _queueLock;
    std::vector<ZKMainThreadDispatcher::Action> _queue;
    bool isOpen = false; ///< Whether a dispatcher is alive.
} mailbox;

} // namespace

SKERRY_REGISTER(ZKMainThreadDispatcher);

ZKMainThreadDispatcher::~ZKMainThreadDispatcher() {
    // Still in charge means that the app ended with no teardown.
    if (_isInCharge) {
        mailbox.Close();
    }
}

bool ZKMainThreadDispatcher::IsMainThread() {
    return CurrentThreadId() == GetMainThreadId();
}

int ZKMainThreadDispatcher::GetMainThreadId() {
    // Until the id is set it is 0, which is read as 1, the number of the thread that started the
    // process.
    return std::max(mailbox._mainThreadId.load(), 1);
}

void ZKMainThreadDispatcher::RuntimeInitialize() {
    try {
        Initialize();
    } catch (const std::exception& error) {
        Log::Error("{} RuntimeInitialize error: {}", TAG, error.what());
    }
}

void ZKMainThreadDispatcher::Initialize() {
    if (mailbox._mainThreadId == 0) {
        mailbox._mainThreadId = CurrentThreadId();
    }
    if (_instance || App::Current().IsQuitting()) {
        return;
    }

    const Ref<Node> node = Node::Create(std::string(GAME_OBJECT_NAME));
    node->KeepAcrossScenes();
    _instance = node->AddComponent<ZKMainThreadDispatcher>();
}

void ZKMainThreadDispatcher::Post(Action action) {
    if (!action) {
        return;
    }
    if (IsMainThread()) {
        Initialize();
        action();
        return;
    }

    // Here isOpen is not checked: an action posted before the dispatcher exists stays queued until
    // its first frame.
    const std::scoped_lock lock(mailbox._queueLock);
    mailbox._queue.push_back(std::move(action));
}

void ZKMainThreadDispatcher::EnqueueForAnswer(Action action) {
    const std::scoped_lock lock(mailbox._queueLock);
    // With no dispatcher the caller could wait forever. Testing and queueing under one lock keeps
    // Close from slipping in between and leaving a task behind in a closed mailbox.
    if (!mailbox.isOpen) {
        throw std::logic_error(
            fmt::format("{} Send called before dispatcher initialization. Current thread: {}", TAG,
                        CurrentThreadId()));
    }
    mailbox._queue.push_back(std::move(action));
}

void ZKMainThreadDispatcher::OnCreate() {
    if (_instance && _instance != this) {
        Log::Warning("{} Duplicate instance in scene '{}' destroyed.", TAG, Scenes::ActivePath());
        // The duplicate never gets _isInCharge, so its OnFrame, OnTeardown and destructor leave
        // the mailbox alone.
        Destroy(GetNode());
        return;
    }

    _instance = this;
    _isInCharge = true;
    mailbox._mainThreadId = CurrentThreadId();
    mailbox.SetOpen(true);
    GetNode()->KeepAcrossScenes();
}

void ZKMainThreadDispatcher::OnFrame() {
    if (!_isInCharge) {
        return;
    }

    {
        // The lock is held only for the swap. Other threads can queue while the actions run, and
        // what they add waits for the next frame.
        const std::scoped_lock lock(mailbox._queueLock);
        _localQueue.swap(mailbox._queue);
    }

    for (const Action& action : _localQueue) {
        try {
            action();
        } catch (const std::exception& error) {
            // One failing action does not stop those after it. What a Send function throws does
            // not arrive here, because its packaged_task hands it to the waiting thread.
            Log::Error("{} Action error: {}", TAG, WithTrace(error));
        }
    }
    _localQueue.clear();
}

void ZKMainThreadDispatcher::OnTeardown() {
    if (!std::exchange(_isInCharge, false)) {
        return;
    }

    _instance = nullptr;
    // At the end of the app the queue is dropped, so that waiting threads wake up. Otherwise it is
    // kept for the next dispatcher, and only new Send calls from other threads are refused
    // meanwhile.
    if (App::Current().IsQuitting()) {
        mailbox.Close();
    } else {
        mailbox.SetOpen(false);
    }
}

} // namespace sdk

#pragma once

#include <functional>
#include <utility>

namespace engine {

/// The list of all resettable state.
class ResettableState {
public:
    static void Add(std::function<void()> reset);
    static void ResetAll();
};

/// Process-wide state that goes back to its first value whenever an `App` starts or ends, so that
/// a test can restart the game. A static `Ref` needs none of this: it empties by itself.
///
///     inline static Resettable<bool> isRunning{false};
///     isRunning = true;
///     if (*isRunning) ...
template <class T>
class Resettable {
public:
    Resettable() {
        ResettableState::Add([this] { _value = T{}; });
    }

    explicit Resettable(T first) : _value(first) {
        ResettableState::Add([this, first] { _value = first; });
    }

    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    Resettable& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value{};
};

} // namespace engine

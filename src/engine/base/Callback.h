#pragma once

#include "engine/base/Faults.h"
#include "engine/base/RecycledFunction.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A function to call later, on behalf of an owner. Once the owner is gone, calling it does
/// nothing, so a lambda may safely capture the owner's `this`. What it throws is a counted fault.
///
/// The function is a member of the owner or any callable, and takes all of `Args` or none:
///
///     Callback<bool> done{this, &Shop::OnAdvertClosed};
///     Callback<bool> done{this, [this] { Hide(); }};
template <class... Args>
class Callback {
public:
    /// Receives the owner, which lets a copy of a scene-wired call serve another owner.
    using Function = RecycledFunction<void(Object*, Args...)>;

    Callback() = default;

    template <class Owner, class Callable>
    Callback(Owner* owner, Callable callable)
        : _owner(Ref<Owner>(owner)), _function(Bind(owner, std::move(callable))) {}

    template <class Owner, class Callable>
    Callback(const Ref<Owner>& owner, Callable callable)
        : Callback(owner.Get(), std::move(callable)) {}

    /// For functions that use nothing that can go away. It is always called.
    template <class Callable>
    static Callback Unowned(Callable callable) {
        Callback callback(static_cast<Object*>(nullptr), std::move(callable));
        callback._unowned = true;
        return callback;
    }

    static Callback OnBehalfOf(Ref<Object> owner, Function function) {
        Callback callback;
        callback._owner = owner;
        callback._function = std::move(function);
        return callback;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return _unowned || _owner; }

    void operator()(Args... args) const {
        if (!*this) {
            return;
        }
        // The call may destroy this callback and its owner alike.
        const Ref<Object> owner = _owner;
        try {
            _function(owner.Get(), std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            Faults::Report(owner.Get(), error.what());
        }
    }

    Ref<Object> GetOwner() const { return _owner; }
    const Function& GetFunction() const { return _function; }

private:
    template <class Owner, class Callable>
    static Function Bind([[maybe_unused]] Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable> &&
                      std::is_base_of_v<Object, Owner>) {
            // The owner comes with each call, so that only the member is kept.
            return [callable](Object* self, [[maybe_unused]] Args... args) {
                auto* target = static_cast<Owner*>(self);
                if constexpr (std::invocable<Callable, Owner*, Args...>) {
                    (target->*callable)(std::forward<Args>(args)...);
                } else {
                    (target->*callable)();
                }
            };
        } else if constexpr (std::is_member_function_pointer_v<Callable>) {
            return [owner, callable](Object*, [[maybe_unused]] Args... args) {
                if constexpr (std::invocable<Callable, Owner*, Args...>) {
                    (owner->*callable)(std::forward<Args>(args)...);
                } else {
                    (owner->*callable)();
                }
            };
        } else {
            return [call = std::move(callable)](Object*, [[maybe_unused]] Args... args) mutable {
                if constexpr (std::invocable<Callable&, Args...>) {
                    call(std::forward<Args>(args)...);
                } else {
                    call();
                }
            };
        }
    }

    Ref<Object> _owner;
    Function _function;
    bool _unowned = false;
};

} // namespace engine

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Recycled.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Tells listeners that something happened, in the order they subscribed. A listener whose owner is
/// gone is skipped, so nobody needs to unsubscribe.
///
/// A raise calls the listeners that were there when it began. They may change the event, raise it
/// again or destroy it. An event that is a described field can also be wired from content.
template <class... Args>
class Event {
public:
    /// Subscribes a member of `owner`, or any callable; it takes all of `Args` or none.
    template <class Owner, class Callable>
    void Add(const Owner& owner, Callable callable) {
        const MemberKey member = KeyOf(callable);
        Append({Callback<Args...>(owner, std::move(callable)), member});
    }

    void Add(Callback<Args...> callback) { Append({std::move(callback)}); }

    /// Removes the latest subscription of this member of `owner`, if there is one.
    template <class Member>
    void Remove(Ref<Object> owner, Member member) {
        if (!_listeners) {
            return;
        }
        Listeners& listeners = Edit();
        const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](auto& listener) {
            return listener.callback.GetOwner() == owner && listener.member == KeyOf(member);
        });
        if (found != listeners.rend()) {
            listeners.erase(std::next(found).base());
        }
    }

    void RemoveAll(Ref<Object> owner) {
        if (owner) {
            RemoveIf(
                [&](const Listener& listener) { return listener.callback.GetOwner() == owner; });
        }
    }

    /// Removes the listeners that code added. Calls wired in content stay.
    void Clear() {
        RemoveIf([](const Listener& listener) { return !listener.wired; });
    }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, [](const Listener& listener) {
                   return static_cast<bool>(listener.callback);
               });
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<Listeners> listeners = _listeners) {
            for (const Listener& listener : *listeners) {
                listener.callback(args...);
            }
        }
    }

    /// The calls wired in content: for the loader, and for copying a template.
    std::vector<Callback<Args...>> GetWired() const {
        std::vector<Callback<Args...>> wired;
        if (_listeners) {
            for (const Listener& listener : *_listeners) {
                if (listener.wired) {
                    wired.push_back(listener.callback);
                }
            }
        }
        return wired;
    }

    void SetWired(std::vector<Callback<Args...>> wired) {
        RemoveIf([](const Listener& listener) { return listener.wired; });
        for (Callback<Args...>& callback : wired) {
            Append({std::move(callback), {}, true});
        }
    }

private:
    /// The bits of a member function pointer; zero for other callables.
    using MemberKey = std::array<std::uintptr_t, 2>;

    struct Listener {
        Callback<Args...> callback;
        MemberKey member{};
        bool wired = false;
    };

    /// Lists come and go with the tweens and the objects that own them, so their memory is
    /// recycled.
    using Listeners = std::vector<Listener, RecyclingAllocator<Listener>>;

    template <class Callable>
    static MemberKey KeyOf([[maybe_unused]] const Callable& callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return std::bit_cast<MemberKey>(callable);
        } else {
            return {};
        }
    }

    /// The list to change: a copy of its own while a raise is walking the current one.
    Listeners& Edit() {
        if (!_listeners) {
            _listeners = std::allocate_shared<Listeners>(RecyclingAllocator<Listeners>());
        } else if (_listeners.use_count() > 1) {
            _listeners =
                std::allocate_shared<Listeners>(RecyclingAllocator<Listeners>(), *_listeners);
        }
        return *_listeners;
    }

    void Append(Listener added) {
        Listeners& listeners = Edit();
        if (listeners.size() == listeners.capacity()) {
            std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
        }
        listeners.push_back(std::move(added));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (_listeners) {
            std::erase_if(Edit(), predicate);
        }
    }

    std::shared_ptr<Listeners> _listeners;
};

} // namespace engine

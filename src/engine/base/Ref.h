#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

[[noreturn]] void ThrowEmptyReference();

/// A reference that becomes empty when its object is gone. `T` is an `Object`, or an interface that
/// an `Object` implements. Following an empty reference throws; it never reads freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _pointer(object), _id(IdOf(object)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _id(other.Id()) {}

    /// An interface seen as the object behind it, so that it can own something.
    template <class U>
        requires(std::same_as<T, Object> && !std::convertible_to<U*, Object*>)
    Ref(const Ref<U>& other) : Ref(dynamic_cast<Object*>(other.Get())) {}

    explicit operator bool() const { return _id.IsAlive(); }

    /// The object, or null. The pointer is good for the current call only.
    T* Get() const { return _id.IsAlive() ? _pointer : nullptr; }

    T* operator->() const {
        if (!_id.IsAlive()) {
            ThrowEmptyReference();
        }
        return _pointer;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return _id; }

    /// References are equal when they lead to the same object, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? _id == other.Id() : !other;
    }

    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    static ObjectId IdOf(U* object) {
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        return base != nullptr ? base->Id() : ObjectId{};
    }

    T* _pointer = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Drops the references whose objects are gone.
template <class T>
void RemoveEmpty(std::vector<Ref<T>>& references) {
    std::erase_if(references, [](const Ref<T>& reference) { return !reference; });
}

} // namespace engine

/*
 * Reads, writes and copies links between objects: references, and the calls wired to events. The
 * templates cast to the field's class, while finding and naming objects is left to the functions
 * in `detail`, which work on plain `Object` pointers. On copying, a link to an object that was
 * copied along moves to its copy, and other links stay as they are.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/types/Codec.h"

#include <array>

namespace engine {

class Asset;

namespace detail {

/// What a reference field can hold.
struct Wanted {
    const std::type_info& type;
    // Makes the `dynamic_cast` to the wanted class on behalf of `ReadReference`, which is no
    // template and cannot name that class.
    bool (*accepts)(Object*);
};

/// One call of a scene-wired event.
struct Wire {
    Ref<Object> target;
    const OperationInfo* passing = nullptr; ///< Receives the event's arguments, when set.
    OperationInfo::BoundCall bound;         ///< Otherwise this is called, without them.
};

Object* ReadReference(const Value& value, const Wanted& wanted, const ReadContext& context);
Object* ReadAsset(const Value& value, const TypeInfo& expected, const ReadContext& context);
Value WriteReference(const Object* object);
Wire ReadWire(const Value& value, std::span<const std::type_index> arguments,
              const ReadContext& context);

/// The copy of an object that was copied along; any other object stands for itself.
Object* CopyOf(Object* original, const CopyMap& copies);

} // namespace detail

/// A path to a node, a component, a template or an asset; see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& field, const ReadContext& context) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            field = dynamic_cast<T*>(detail::ReadAsset(value, TypeOf<T>(), context));
        } else {
            const auto accepts = [](Object* found) { return dynamic_cast<T*>(found) != nullptr; };
            field = dynamic_cast<T*>(detail::ReadReference(value, {typeid(T), accepts}, context));
        }
    }

    static Value Write(const Ref<T>& field, Dialect) {
        return detail::WriteReference(Ref<Object>(field).Get());
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        Object* original = Ref<Object>(from).Get();
        Object* copy = detail::CopyOf(original, copies);
        to = copy == original ? from : Ref<T>(dynamic_cast<T*>(copy));
    }
};

/// A list of calls, each `Path/Type.Operation` or `Path/Type.Operation(arguments)`.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Value& value, Event<Args...>& field, const ReadContext& context) {
        // `typeid` drops references and const, so a `const int&` argument is listed as `int`, just
        // as `MakeOperation` lists its parameters.
        const std::array<std::type_index, sizeof...(Args)> arguments{typeid(Args)...};
        std::vector<Callback<Args...>> calls;
        if (!value.IsNull()) {
            for (const Value& item : value.Items()) {
                calls.push_back(MakeCall(detail::ReadWire(item, arguments, context)));
            }
        }
        // Replaces the earlier wiring, so null leaves the event with no wired calls.
        field.SetWired(std::move(calls));
    }

    static Value Write(const Event<Args...>& field, Dialect) {
        Value targets = Value::List();
        for (const Callback<Args...>& call : field.GetWired()) {
            // Names only the object that each call goes to, without its operation or arguments.
            targets.Append(detail::WriteReference(call.GetOwner().Get()));
        }
        return targets;
    }

    static void Copy(const Event<Args...>& from, Event<Args...>& to, const CopyMap& copies) {
        std::vector<Callback<Args...>> calls = from.GetWired();
        for (Callback<Args...>& call : calls) {
            Object* target = detail::CopyOf(call.GetOwner().Get(), copies);
            // The function is reused as it is: it acts on the target it is handed, not on the one
            // in its captured `Wire`, so a new owner is enough to redirect the call.
            call = Callback<Args...>::OnBehalfOf(target, call.GetFunction());
        }
        to.SetWired(std::move(calls));
    }

private:
    static Callback<Args...> MakeCall(const detail::Wire& wire) {
        return Callback<Args...>::OnBehalfOf(wire.target, [wire](Object* target, Args... args) {
            if (wire.passing != nullptr) {
                // The operation gets pointers to this call's own arguments, valid until it
                // returns. It casts them back by position without a check, so their types must
                // match its parameters exactly.
                const std::array<const void*, sizeof...(Args)> arguments{&args...};
                wire.passing->call(*target, arguments.data());
            } else {
                wire.bound(*target);
            }
        });
    }
};

} // namespace engine

#pragma once

#include "engine/base/TypeName.h"
#include "engine/types/ContainerCodecs.h"
#include "engine/types/ReferenceCodecs.h"

#include <bit>
#include <tuple>

/// Lets content name a component, an asset or a polymorphic record. Goes in its source file.
#define SKERRY_REGISTER(T)                                                                         \
    [[maybe_unused]] static const bool isRegistered##T =                                           \
        ::engine::TypeRegistry::Add(::engine::TypeOf<T>(), typeid(T))

namespace engine {

class Component;

namespace detail {

template <class F>
bool IsEmpty([[maybe_unused]] const F& field) {
    if constexpr (requires { field.empty(); }) {
        return field.empty();
    } else if constexpr (requires { field.HasListeners(); }) {
        return !field.HasListeners();
    } else if constexpr (std::is_class_v<F> && std::is_constructible_v<bool, const F&>) {
        return !static_cast<bool>(field);
    } else {
        return false;
    }
}

template <class F>
inline constexpr ValueOps valueOps{
    .read =
        [](const Value& value, void* field, const ReadContext& context) {
            Codec<F>::Read(value, *static_cast<F*>(field), context);
        },
    .write =
        [](const void* field, Dialect dialect) {
            return Codec<F>::Write(*static_cast<const F*>(field), dialect);
        },
    .copy =
        [](const void* from, void* to, const CopyMap& copies) {
            Codec<F>::Copy(*static_cast<const F*>(from), *static_cast<F*>(to), copies);
        },
    .isEmpty = [](const void* field) { return IsEmpty(*static_cast<const F*>(field)); },
};

template <class F>
F ReadArgument(const Value& value, [[maybe_unused]] const ReadContext& context) {
    if constexpr (Encodable<F>) {
        F argument{};
        Codec<F>::Read(value, argument, context);
        return argument;
    } else {
        value.Fail("this argument cannot be written as text");
    }
}

template <class T, class... Params, std::size_t... index>
OperationInfo MakeOperation(auto member, std::index_sequence<index...>) {
    OperationInfo operation;
    operation.parameters = {typeid(Params)...};
    operation.call = [member](Object& target, [[maybe_unused]] const void* const* arguments) {
        (static_cast<T&>(target).*member)(*static_cast<const Params*>(arguments[index])...);
    };
    operation.bind = [member]([[maybe_unused]] std::span<const Value> values,
                              [[maybe_unused]] const ReadContext& context) {
        const std::tuple<Params...> arguments{ReadArgument<Params>(values[index], context)...};
        return OperationInfo::BoundCall([=](Object& target) {
            (static_cast<T&>(target).*member)(std::get<index>(arguments)...);
        });
    };
    return operation;
}

template <class... Params>
struct OverloadPicker {
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*member)(Params...)) const {
        return member;
    }
};

} // namespace detail

/// Picks the overload of a member function that has these parameters.
template <class... Params>
inline constexpr detail::OverloadPicker<Params...> Overload;

/// What a class's `static void Describe(Type<T>& type)` fills in. That one description drives
/// loading from content, copying templates, scene-wired events, record JSON and dumps.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the description of a described base class. Comes first.
    template <class B>
    void Base() {
        _info.base = &TypeOf<B>();
        _info.baseOffset = OffsetOf<char>(std::bit_cast<char B::*>(std::ptrdiff_t{0}));
        _info.operations = _info.base->operations;
        _info.priority = _info.base->priority;
        _info.buildsNodes = _info.base->buildsNodes;
        _info.folder = _info.base->folder;
        for (FieldInfo field : _info.base->fields) {
            field.offset += _info.baseOffset;
            _info.fields.push_back(std::move(field));
        }
    }

    /// Only described fields are authored, and only they are copied with a template.
    template <class F, class Owner>
    FieldInfo& Field(std::string_view name, F Owner::* member) {
        static_assert(Encodable<F>, "This field's type has no Codec");
        return _info.fields.emplace_back(
            FieldInfo{std::string(name), OffsetOf<F>(member), &detail::valueOps<F>});
    }

    /// A member of a record that the type holds, described as a field of the type itself.
    template <class F, class Record, class Owner>
    FieldInfo& Field(std::string_view name, Record Owner::* record, F Record::* member) {
        const std::ptrdiff_t offset =
            OffsetOf<Record>(record) + std::bit_cast<std::ptrdiff_t>(member);
        return _info.fields.emplace_back(
            FieldInfo{std::string(name), offset, &detail::valueOps<F>});
    }

    /// Overloads may share a name. `Overload<bool>(&Building::Upgrade)` picks one of them.
    template <class... Params, class Result, class Owner>
    void Operation(std::string_view name, Result (Owner::*member)(Params...)) {
        OperationInfo operation = detail::MakeOperation<T, std::remove_cvref_t<Params>...>(
            member, std::index_sequence_for<Params...>());
        operation.name = name;
        _info.operations.push_back(std::move(operation));
    }

    /// Each life-cycle step runs by ascending priority. The default is 0.
    void Priority(int priority) { _info.priority = priority; }

    /// For a component that makes child nodes of its own in `OnBuild`.
    void BuildsNodes() { _info.buildsNodes = true; }

    /// For an asset: the folder of content/ that its paths start in. The default is "assets".
    void Folder(std::string_view folder) { _info.folder = folder; }

private:
    /// On every platform we run on, a pointer to a data member is its offset.
    template <class F>
    static std::ptrdiff_t OffsetOf(F T::* member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made;
        made.name = TypeName(typeid(T));
        made.isComponent = std::is_base_of_v<Component, T>;
        made.isAsset = std::is_base_of_v<Asset, T>;
        if constexpr (std::is_default_constructible_v<T>) {
            made.create = []() -> void* { return new T(); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            made.asObject = [](void* object) -> Object* { return static_cast<T*>(object); };
        }

        static_assert(
            Described<T> || !requires { &T::Describe; },
            "A subclass of a described class needs its own Describe, calling Base");
        if constexpr (Described<T>) {
            Type<T> type(made);
            T::Describe(type);
        }
        return made;
    }();
    return info;
}

} // namespace engine

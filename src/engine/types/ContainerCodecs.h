/*
 * Extends the codecs to lists, tables, optionals and shared records by handing each element to the
 * codec of its own type. Null empties the container in every `Read`. Copies go element by element
 * through `Codec<T>::Copy` instead of plain assignment, so that references deep inside can be
 * redirected with the same `CopyMap`. Shared records also look up the actual class of an object at
 * run time.
 */
#pragma once

#include "engine/base/Table.h"
#include "engine/types/Codec.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Reading replaces the whole list.
template <Encodable T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& field, const ReadContext& context) {
        field.clear();
        if (value.IsNull()) {
            return;
        }
        for (const Value& item : value.Items()) {
            // A fresh element for each item means nothing of the old list shows through where an
            // item leaves members out.
            T element{};
            Codec<T>::Read(item, element, context);
            field.push_back(std::move(element));
        }
    }

    static Value Write(const std::vector<T>& field, Dialect dialect) {
        Value list = Value::List();
        for (const T& element : field) {
            list.Append(Codec<T>::Write(element, dialect));
        }
        return list;
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T element{};
            Codec<T>::Copy(original, element, copies);
            to.push_back(std::move(element));
        }
    }
};

/// Reading adds to the table, so that an override need only name the entries it changes.
template <Encodable T>
struct Codec<Table<T>> {
    static void Read(const Value& value, Table<T>& field, const ReadContext& context) {
        if (value.IsNull()) {
            field.clear();
            return;
        }
        for (const Value::Member& member : value.Members()) {
            // Reads into the entry in place, adding it when new: `{b: 3}` over `{a: 1, b: 2}`
            // gives `{a: 1, b: 3}`.
            Codec<T>::Read(member.value, field[member.key], context);
        }
    }

    static Value Write(const Table<T>& field, Dialect dialect) {
        Value map = Value::Map();
        for (const auto& [key, element] : field) {
            map.AddMember(key, Codec<T>::Write(element, dialect));
        }
        return map;
    }

    static void Copy(const Table<T>& from, Table<T>& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, element] : from) {
            Codec<T>::Copy(element, to[key], copies);
        }
    }
};

template <Encodable T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& field, const ReadContext& context) {
        if (value.IsNull()) {
            field.reset();
        } else {
            // A value already present is read over, so what the content leaves out can stay; an
            // empty optional starts from a default `T`.
            Codec<T>::Read(value, field ? *field : field.emplace(), context);
        }
    }

    static Value Write(const std::optional<T>& field, Dialect dialect) {
        return field ? Codec<T>::Write(*field, dialect) : Value();
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) {
            Codec<T>::Copy(*from, to.emplace(), copies);
        }
    }
};

/// A record that several holders share. Copying a template copies the record. When `T` is
/// polymorphic, a `type` member chooses among its registered subclasses.
template <Described T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& field, const ReadContext& context) {
        // Reading makes a new record instead of changing the old one, which other holders may
        // still share.
        field.reset();
        if (value.IsNull()) {
            return;
        }
        const TypeInfo& type = polymorphic ? TypeRegistry::Choose(value, TypeOf<T>()) : TypeOf<T>();
        void* record = Make(type, field);
        type.Read(value, record, context, {polymorphic ? "type" : ""});
        if (context.dialect == Dialect::Content) {
            type.CheckRequired(record, value);
        }
    }

    static Value Write(const std::shared_ptr<T>& field, Dialect dialect) {
        if (!field) {
            return {};
        }
        const TypeInfo& type = ActualType(*field);
        Value map = type.Write(Whole(*field, type), dialect);
        if (&type != &TypeOf<T>()) {
            map.Set("type", type.name);
        }
        return map;
    }

    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to,
                     const CopyMap& copies) {
        to.reset();
        if (from) {
            const TypeInfo& type = ActualType(*from);
            // `Make` fills `to`, which then owns the record before its fields are copied.
            type.Copy(Whole(*from, type), Make(type, to), copies);
        }
    }

private:
    static constexpr bool polymorphic = std::is_polymorphic_v<T>;

    static const TypeInfo& ActualType(const T& record) {
        // A record whose class is not registered is treated as a plain `T`, so only the fields
        // that `T` describes are handled.
        const TypeInfo* registered = polymorphic ? TypeRegistry::Find(typeid(record)) : nullptr;
        return registered != nullptr ? *registered : TypeOf<T>();
    }

    static const void* Whole(const T& record, const TypeInfo& type) {
        // The `TypeInfo` functions work from the start of the whole object, and its `T` part may
        // lie further in: with `T` at offset 16, the start is 16 bytes before `record`.
        return reinterpret_cast<const std::byte*>(&record) - type.OffsetOf(TypeOf<T>());
    }

    static void* Make(const TypeInfo& type, std::shared_ptr<T>& holder) {
        auto* record = static_cast<std::byte*>(type.create());
        // The holder points at the `T` part and deletes through it, so a `T` with subclasses needs
        // a virtual destructor. The caller gets the start of the whole object, for `Read` or
        // `Copy`.
        holder.reset(reinterpret_cast<T*>(record + type.OffsetOf(TypeOf<T>())));
        return record;
    }
};

} // namespace engine

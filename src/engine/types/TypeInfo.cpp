/*
 * Handles objects through untyped addresses, guided by a table of fields. An entry gives an offset
 * and a set of functions, so reading, writing, copying and checking find a field's address inside
 * the object and leave the rest to those functions. Questions of descent climb the chain of base
 * pointers instead.
 */
#include "engine/types/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

// Overloads are told apart by the number of parameters alone; of two with the same name and
// number, the first in the list wins.
const OperationInfo* TypeInfo::FindOperation(std::string_view operationName,
                                             std::size_t parameterCount) const {
    const auto found = std::ranges::find_if(operations, [&](const OperationInfo& operation) {
        return operation.name == operationName && operation.parameters.size() == parameterCount;
    });
    return found == operations.end() ? nullptr : &*found;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || (base != nullptr && base->Is(other));
}

bool TypeInfo::Is(std::string_view otherName) const {
    return name == otherName || (base != nullptr && base->Is(otherName));
}

// Adds up the steps towards the ancestor: with base offsets of 8 and then 16, a grandparent lies
// at 24. A type that is no ancestor gives the sum up to the topmost base, so ask `Is` first.
std::ptrdiff_t TypeInfo::OffsetOf(const TypeInfo& ancestor) const {
    return this == &ancestor || base == nullptr ? 0 : baseOffset + base->OffsetOf(ancestor);
}

void TypeInfo::Read(const Value& value, void* object, const ReadContext& context,
                    std::initializer_list<std::string_view> ignoredKeys) const {
    // Null counts as nothing said, so the fields keep the values they had.
    if (value.IsNull()) {
        return;
    }

    const bool isContent = context.dialect == Dialect::Content;
    if (isContent && !value.IsMap() && !fields.empty()) {
        fields.front().ops->read(value, fields.front().In(object), context);
        return;
    }

    for (const Value::Member& member : value.Members()) {
        // Fields are looked up first, so an ignored key that is also a field is still read. In a
        // record an unknown key is passed over.
        if (const FieldInfo* field = FindField(member.key)) {
            field->ops->read(member.value, field->In(object), context);
        } else if (isContent && std::ranges::count(ignoredKeys, member.key) == 0) {
            member.value.Fail(fmt::format("{} has no field '{}'", name, member.key));
        }
    }
}

Value TypeInfo::Write(const void* object, Dialect dialect) const {
    Value map = Value::Map();
    for (const FieldInfo& field : fields) {
        map.AddMember(field.name, field.ops->write(field.In(object), dialect));
    }
    return map;
}

void TypeInfo::Copy(const void* from, void* to, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.ops->copy(field.In(from), field.In(to), copies);
    }
}

void TypeInfo::CheckRequired(const void* object, const Value& where) const {
    for (const FieldInfo& field : fields) {
        if (field.isRequired && field.ops->isEmpty(field.In(object))) {
            where.Fail(fmt::format("{} needs its field '{}'", name, field.name));
        }
    }
}

} // namespace engine

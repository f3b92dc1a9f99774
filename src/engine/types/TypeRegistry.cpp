/*
 * Keeps one table of types by name and one by C++ type, filled during static initialisation and
 * searched afterwards. `Choose` builds on the search by name to settle which concrete type a piece
 * of content means.
 */
#include "engine/types/TypeInfo.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct Registered {
    // The transparent comparison lets a string view be looked up without building a string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
};

// A static inside the function is built on first use, so types can register from any source file,
// whichever is initialised first.
Registered& RegisteredTypes() {
    static Registered registered;
    return registered;
}

} // namespace

// Only the address is kept, so the type must live as long as lookups go on.
bool TypeRegistry::Add(const TypeInfo& type, std::type_index cppType) {
    if (!RegisteredTypes().byName.emplace(type.name, &type).second) {
        // This runs before main, where nothing could catch an exception.
        fmt::print(stderr, "Two registered types are named {}\n", type.name);
        std::abort();
    }
    RegisteredTypes().byCppType.emplace(cppType, &type);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto found = RegisteredTypes().byName.find(name);
    return found == RegisteredTypes().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index cppType) {
    const auto found = RegisteredTypes().byCppType.find(cppType);
    return found == RegisteredTypes().byCppType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : RegisteredTypes().byName) {
        types.push_back(type);
    }
    return types;
}

const TypeInfo& TypeRegistry::Choose(const Value& value, const TypeInfo& expected) {
    const TypeInfo* chosen = &expected;
    if (const Value* name = value.Find("type")) {
        chosen = Find(name->AsText());
        // The null test must come first, and the code below relies on `Fail` not returning.
        if (chosen == nullptr || !chosen->Is(expected)) {
            name->Fail(fmt::format("'{}' is not a kind of {}", name->AsText(), expected.name));
        }
    }
    // Catches both an abstract `expected` with no `type` member and a `type` that names an
    // abstract class.
    if (chosen->create == nullptr) {
        value.Fail(fmt::format("{} is abstract: say which 'type' this is", chosen->name));
    }
    return *chosen;
}

} // namespace engine

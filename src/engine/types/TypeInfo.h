#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
struct NameScope;

/// Content is strict and written for people; records are lenient and written for the store.
enum class Dialect { Content, Record };

/// What a value is read in the light of.
struct ReadContext {
    Dialect dialect = Dialect::Content;
    Node* node = nullptr;             ///< Where relative paths start; null outside a scene.
    const NameScope* scope = nullptr; ///< The file that the value was written in.
};

/// Which copy stands for which original, while a node tree is being copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How to handle the values of one C++ type without knowing it.
struct ValueOps {
    void (*read)(const Value& value, void* field, const ReadContext& context);
    Value (*write)(const void* field, Dialect dialect);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
    bool (*isEmpty)(const void* field);
};

struct FieldInfo {
    std::string name;
    std::ptrdiff_t offset = 0;
    const ValueOps* ops = nullptr;
    bool isRequired = false;

    /// Makes it an error for content to leave this reference, text or list empty.
    void Required() { isRequired = true; }

    void* In(void* object) const { return static_cast<std::byte*>(object) + offset; }
    const void* In(const void* object) const {
        return static_cast<const std::byte*>(object) + offset;
    }
};

/// A member function that content, animation events and scripts can call by name.
struct OperationInfo {
    using BoundCall = std::function<void(Object&)>;

    std::string name;
    std::vector<std::type_index> parameters;

    /// Calls it with arguments of exactly the parameters' types.
    std::function<void(Object&, const void* const* arguments)> call;

    /// Reads one value for each parameter, and gives a call that passes them.
    std::function<BoundCall(std::span<const Value>, const ReadContext&)> bind;
};

/// What a type has said about itself. Objects are passed as the address of that very type.
class TypeInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* base = nullptr;
    std::ptrdiff_t baseOffset = 0;

    void* (*create)() = nullptr;          ///< Null for an abstract type.
    Object* (*asObject)(void*) = nullptr; ///< Null for a plain record.
    bool isComponent = false;
    bool isAsset = false;

    int priority = 0;
    bool buildsNodes = false;
    std::string folder = "assets";

    /// Bits for the life-cycle steps that this component type has turned out not to override.
    mutable unsigned unusedSteps = 0;

    /// Whether a component of this very type has had its creation step.
    mutable bool hasRun = false;

    /// For a component type: whether its objects are each class or interface that components have
    /// been looked up by, at the number that `Component::As` gives that class. Filled in as asked.
    enum class Kinship : std::uint8_t { Unasked, Is, IsNot };
    mutable std::vector<Kinship> kinship;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName,
                                       std::size_t parameterCount) const;

    /// Whether this is `other` or derives from it.
    bool Is(const TypeInfo& other) const;
    bool Is(std::string_view otherName) const;

    /// Where `ancestor` lies inside an object of this type.
    std::ptrdiff_t OffsetOf(const TypeInfo& ancestor) const;

    /// Reads the members that a map has, and leaves the other fields alone. In content, anything
    /// but a map is short for the first field.
    void Read(const Value& value, void* object, const ReadContext& context,
              std::initializer_list<std::string_view> ignoredKeys = {}) const;

    Value Write(const void* object, Dialect dialect) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;

    /// Fails at `where` when a required field is empty.
    void CheckRequired(const void* object, const Value& where) const;
};

/// The types that content can name.
class TypeRegistry {
public:
    /// Returns true, so that it can initialise a static.
    static bool Add(const TypeInfo& type, std::type_index cppType);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index cppType);

    /// By name.
    static std::vector<const TypeInfo*> All();

    /// The concrete type that a map's `type` member names, which must derive from `expected`;
    /// `expected` itself when there is no such member.
    static const TypeInfo& Choose(const Value& value, const TypeInfo& expected);
};

template <class T>
const TypeInfo& TypeOf();

} // namespace engine

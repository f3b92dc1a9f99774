#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One use of a scene or template file: what `/` and `$Name` mean in the paths written there.
struct NameScope {
    Node* top = nullptr;
    std::vector<Node*> declared; ///< The nodes that the file itself lists.
};

/// The pieces of "Path/Type.member".
struct MemberPath {
    std::string_view node;
    std::string_view type;
    std::string_view member;

    /// Fails at `where` for text of another form.
    static MemberPath Parse(std::string_view text, const Value& where);
};

/// Follows a path from `context.node`; null when it leads nowhere. An ambiguous name fails.
Node* FollowPath(std::string_view path, const ReadContext& context, const Value& where);

/// The same, but leading nowhere fails too.
Node& RequirePath(std::string_view path, const ReadContext& context, const Value& where);

/// The first component of this type or a subclass of it; null when there is none.
Component* FindComponentNamed(const Node& node, std::string_view typeName);

/// That component, or for "Node" the node itself. Fails at `where` when there is none.
Object& RequireTarget(Node& node, std::string_view typeName, const Value& where);

/// The operations of this name that a node or a component has, `SetEnabled` among them.
std::vector<const OperationInfo*> OperationsNamed(const Object& target, std::string_view name);

} // namespace engine

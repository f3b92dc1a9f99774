/*
 * Resolves the paths that content files write for nodes, components, fields and operations.
 * MemberPath::Parse cuts a text into pieces, FollowPath walks the node piece step by step, and
 * RequireTarget and OperationsNamed look up the rest on the node that was reached. The pieces are
 * views, so the text that was parsed has to outlive them.
 */
#include "engine/loading/Paths.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Searches in two stages: the nodes that the file lists, and only if none of those matches,
// everything below the top, which also finds nodes that components have built. Two matches in the
// same stage fail, but a listed node hides a built one of the same name.
Node* FindUniqueName(std::string_view name, const NameScope& scope, const Value& where) {
    std::vector<Node*> matches;
    const auto consider = [&](Node* node) {
        if (node->Name() == name) {
            matches.push_back(node);
        }
    };

    for (Node* node : scope.declared) {
        consider(node);
    }
    if (matches.empty()) {
        for (const Ref<Node>& node : scope.top->Descendants(Search::IncludeInactive)) {
            consider(node.Get());
        }
    }

    if (matches.size() > 1) {
        where.Fail(
            fmt::format("'${}' could be {} or {}", name, matches[0]->Path(), matches[1]->Path()));
    }
    return matches.empty() ? nullptr : matches.front();
}

// Holds SetEnabled apart from the registered types, so that OperationsNamed can offer it for a
// component of any type.
const TypeInfo& OperationsOfEveryComponent() {
    static const TypeInfo info = [] {
        TypeInfo made;
        Type<Component>(made).Operation("SetEnabled", &Component::SetEnabled);
        return made;
    }();
    return info;
}

} // namespace

MemberPath MemberPath::Parse(std::string_view text, const Value& where) {
    // The last slash and the first dot after it are the cuts: "Arm/Hand/Light.color.r" gives
    // "Arm/Hand/", "Light" and "color.r". Dots in node names do no harm this way. Without a slash
    // the node piece is empty, which FollowPath takes as the starting node.
    const std::size_t slash = text.rfind('/');
    const std::size_t typeStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = text.find('.', typeStart);
    if (dot == std::string_view::npos || dot == typeStart) {
        where.Fail(fmt::format("expected Path/Type.member; got '{}'", text));
    }
    return {text.substr(0, typeStart), text.substr(typeStart, dot - typeStart),
            text.substr(dot + 1)};
}

Node* FollowPath(std::string_view path, const ReadContext& context, const Value& where) {
    if (context.node == nullptr || context.scope == nullptr) {
        where.Fail(fmt::format("'{}' names a node, but only template: and asset: work here", path));
    }

    Node* node = path.starts_with('/') ? context.scope->top : context.node;
    for (const std::string& step : text::Split(path, '/')) {
        // Once a step has led nowhere, the remaining ones are passed over and the result is null.
        // Empty steps come from a leading or trailing slash.
        if (node == nullptr || step.empty() || step == ".") {
            continue;
        }
        if (step == "..") {
            // Nodes at the top of a scene have no parent, but do have siblings.
            const bool isTopOfScene = !node->Parent() && node != context.scope->top;
            node = isTopOfScene ? context.scope->top : node->Parent().Get();
        } else if (step.starts_with('$')) {
            // The name is looked up in the whole scope, not below the node reached so far, so the
            // steps in front of it don't narrow the search.
            node = FindUniqueName(step.substr(1), *context.scope, where);
        } else {
            node = node->FindChild(step).Get();
        }
    }
    return node;
}

Node& RequirePath(std::string_view path, const ReadContext& context, const Value& where) {
    if (Node* node = FollowPath(path, context, where)) {
        return *node;
    }
    where.Fail(fmt::format("'{}' leads to no node from {}", path, context.node->Path()));
}

Component* FindComponentNamed(const Node& node, std::string_view typeName) {
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        if (component->GetType().Is(typeName)) {
            return component.get();
        }
    }
    return nullptr;
}

Object& RequireTarget(Node& node, std::string_view typeName, const Value& where) {
    if (typeName == "Node") {
        return node;
    }
    if (Component* component = FindComponentNamed(node, typeName)) {
        return *component;
    }
    where.Fail(fmt::format("{} has no {}", node.Path(), typeName));
}

std::vector<const OperationInfo*> OperationsNamed(const Object& target, std::string_view name) {
    std::vector<const OperationInfo*> found;
    const auto search = [&](const TypeInfo& type) {
        for (const OperationInfo& operation : type.operations) {
            if (operation.name == name) {
                found.push_back(&operation);
            }
        }
    };

    if (const auto* component = dynamic_cast<const Component*>(&target)) {
        // The component's own type comes first, so its operations precede the shared SetEnabled
        // where a caller takes the first match. Overloads give several entries.
        search(component->GetType());
        search(OperationsOfEveryComponent());
    } else {
        search(TypeOf<Node>());
    }
    return found;
}

} // namespace engine

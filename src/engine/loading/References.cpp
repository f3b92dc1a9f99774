// What the codecs of references and events need from the scene.
#include "engine/base/Yaml.h"
#include "engine/loading/AssetStore.h"
#include "engine/loading/Paths.h"
#include "engine/scene/Content.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::detail {
namespace {

constexpr std::string_view templatePrefix = "template:";
constexpr std::string_view assetPrefix = "asset:";

// Tries the node, then its components in their order. When nothing fits it gives the node rather
// than null, and leaves it to ReadReference to reject that with an error that names the wanted
// type.
Object* FirstThatFits(Node& node, const Wanted& wanted) {
    if (wanted.accepts(&node)) {
        return &node;
    }
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        if (wanted.accepts(component.get())) {
            return component.get();
        }
    }
    return &node;
}

Node& ReadTemplate(std::string_view path, const Value& where) {
    // Checked here so that the error points at the reference, not at a file that could not be
    // read.
    if (!Content::Exists(fmt::format("templates/{}.yaml", path))) {
        where.Fail(fmt::format("there is no template '{}'", path));
    }
    return *LoadTemplate(path);
}

/// A path to a node, or one that goes on to name a component's type.
Object* ReadScenePath(const Value& value, const Wanted& wanted, const ReadContext& context) {
    const std::string_view path = value.AsText();
    // The whole path is tried as a node first, so a child node named like a component type wins
    // over the component.
    if (Node* node = FollowPath(path, context, value)) {
        return FirstThatFits(*node, wanted);
    }

    // "Arm/Light" splits into "Arm/" and "Light". Without a slash, npos + 1 wraps around to 0: the
    // whole text is the type, and the empty node path means context.node itself.
    const std::size_t typeStart = path.rfind('/') + 1;
    const Node* holder = FollowPath(path.substr(0, typeStart), context, value);
    Component* named =
        holder != nullptr ? FindComponentNamed(*holder, path.substr(typeStart)) : nullptr;
    if (named == nullptr) {
        // context.node can't be null here, as FollowPath has already failed for a context without
        // a node.
        value.Fail(fmt::format("'{}' leads to nothing from {}", path, context.node->Path()));
    }
    return named;
}

Value ReadConstantArguments(std::string_view call, const Value& where) {
    const std::size_t open = call.find('(');
    if (open == std::string_view::npos) {
        return Value::List();
    }
    if (!call.ends_with(')')) {
        where.Fail(fmt::format("'{}' lacks its closing bracket", call));
    }

    // Empty lines in front make an error name the line that the call is on.
    const std::string padding(std::max(where.Location().line - 1, 0), '\n');
    // Drops both brackets: "Play(2, loud)" has 13 characters and its bracket at 4, so 7 are kept,
    // "2, loud", which are then parsed as the YAML list [2, loud].
    const std::string_view arguments = call.substr(open + 1, call.size() - open - 2);
    return ParseYaml(fmt::format("{}[{}]", padding, arguments), where.Location().file);
}

} // namespace

Object* ReadReference(const Value& value, const Wanted& wanted, const ReadContext& context) {
    if (value.IsNull()) {
        return nullptr;
    }

    const std::string_view path = value.AsText();
    Object* found = nullptr;
    if (path.starts_with(templatePrefix)) {
        found = FirstThatFits(ReadTemplate(path.substr(templatePrefix.size()), value), wanted);
    } else if (path.starts_with(assetPrefix)) {
        // Takes the value with its prefix still on, because ReadAsset strips it.
        found = ReadAsset(value, TypeOf<Asset>(), context);
    } else {
        found = ReadScenePath(value, wanted, context);
    }

    // One test for all three forms. It also catches a path that names a component of a type the
    // field can't hold.
    if (!wanted.accepts(found)) {
        value.Fail(fmt::format("expected a {}, which '{}' is not and has not",
                               TypeName(wanted.type), path));
    }
    return found;
}

Object* ReadAsset(const Value& value, const TypeInfo& expected, const ReadContext& context) {
    AssetStore& store = Service<AssetStore>();
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsMap()) {
        // Only contexts from a scene or template have a scope, which is how the store learns where
        // the map was written.
        return &store.ReadInline(value, expected, context.scope != nullptr);
    }

    const std::string& path = value.AsText();
    // After "asset:" the path includes its folder; a bare path is taken within the expected type's
    // folder. If that folder is "sounds", "door" and "asset:sounds/door" load the same asset.
    return &store.Load(path.starts_with(assetPrefix) ? path.substr(assetPrefix.size())
                                                     : expected.folder + "/" + path,
                       expected, value);
}

Value WriteReference(const Object* object) {
    return object != nullptr ? Value(object->Label()) : Value();
}

Wire ReadWire(const Value& value, std::span<const std::type_index> arguments,
              const ReadContext& context) {
    const std::string_view call = value.AsText();
    // Cut at the first bracket before parsing, so that slashes and dots inside the arguments can't
    // be taken for part of the path.
    const MemberPath path = MemberPath::Parse(call.substr(0, call.find('(')), value);
    Object& target = RequireTarget(RequirePath(path.node, context, value), path.type, value);
    const std::vector<const OperationInfo*> forms = OperationsNamed(target, path.member);

    for (const OperationInfo* form : forms) {
        // Without brackets, a form whose parameter types equal the event's is preferred, and the
        // wire keeps the form itself instead of a bound call. "Play()" never gets here, even for
        // an event without arguments.
        if (!call.ends_with(')') && std::ranges::equal(form->parameters, arguments)) {
            return {&target, form, {}};
        }
    }

    const Value constants = ReadConstantArguments(call, value);
    // Constants are matched by their number alone, and the first such form wins. A call without
    // brackets has an empty list, so an event with an int can still be wired to an operation that
    // takes nothing.
    for (const OperationInfo* form : forms) {
        if (form->parameters.size() == constants.Size()) {
            return {&target, nullptr, form->bind(constants.Items(), {})};
        }
    }
    value.Fail(
        fmt::format("{} has no operation '{}' that takes these arguments", path.type, path.member));
}

// An object that has no copy in the map is given back as it is, so references that lead out of the
// copied part keep their target.
Object* CopyOf(Object* original, const CopyMap& copies) {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

} // namespace engine::detail

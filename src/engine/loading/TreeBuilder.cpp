/*
 * Builds the tree of a scene or template in passes. The first makes nodes and components, going
 * down through children and nested templates; it sets node properties at once but only records
 * component fields, as settings in one draft for each component. Finish then settles layers, lets
 * some components build nodes of their own, attaches what had to wait for those, and reads the
 * remaining fields. Settings point to values and scopes rather than hold them, so both must stay
 * where they are as long as the builder is in use.
 */
#include "engine/loading/TreeBuilder.h"

#include "engine/scene/Content.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.yaml", path);
}

const TypeInfo& ComponentTypeNamed(std::string_view name, const Value& where) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // A type without a create function can't be made, so it fails like an unknown name.
    if (type == nullptr || !type->isComponent || type->create == nullptr) {
        where.Fail(fmt::format("there is no component type '{}'", name));
    }
    return *type;
}

} // namespace

void TreeBuilder::BuildScene(std::string_view path, Node& holder) {
    // The deque keeps this reference valid while nested templates add scopes of their own.
    NameScope& scope = _scopes.emplace_back(NameScope{&holder});
    AddChildren(Content::ReadYaml(fmt::format("scenes/{}.yaml", path)), holder, scope);
    Finish(holder);
    CheckRequired();
}

void TreeBuilder::LayOutTemplate(std::string_view path, Node& top) {
    ApplyTemplate(path, top, {});
}

void TreeBuilder::FinishTemplate(std::string_view path, Node& top) {
    Finish(top);
    // A partial template may leave required fields unset. A file that uses it lays the template
    // out again with drafts of its own, so the fields are checked there, with that file's settings
    // included.
    if (!ReadAs(Content::ReadYaml(TemplateFile(path)), "partial", false)) {
        CheckRequired();
    }
}

void TreeBuilder::AddChildren(const Value& list, Node& parent, NameScope& scope) {
    for (const Value& entry : list.Items()) {
        Node* place = &parent;
        const ReadContext context{.node = &parent, .scope = &scope};
        const Value* under = entry.Find("under");
        if (under != nullptr) {
            // Null means that the place may be a node still to be built. The new node then waits
            // under `parent`, and Finish moves it.
            place = FollowPath(under->AsText(), context, *under);
        }

        Node& node = Service<SceneTree>().AddNode("", place != nullptr ? *place : parent);
        if (place == nullptr) {
            _lodgers.push_back({&node, under, context});
        }
        Apply(entry, node, scope);
    }
}

// The order decides who wins: the template first, then this entry's own properties and components
// over it. `set` comes last because its paths may lead to the children and to the template's inner
// nodes.
void TreeBuilder::Apply(const Value& entry, Node& node, NameScope& scope) {
    entry.AllowOnly({"name", "template", "at", "yaw", "turn", "scale", "active", "layer", "tag",
                     "components", "children", "set", "fit", "under", "partial"});
    scope.declared.push_back(&node);

    if (const Value* path = entry.Find("template")) {
        ApplyTemplate(path->AsText(), node, *path);
    }
    for (const auto& [key, value] : entry.Members()) {
        // The result is ignored because keys such as "children" are no properties and are handled
        // here; unknown keys have already failed in AllowOnly.
        ApplyProperty(key, value, node);
    }
    if (const Value* components = entry.Find("components")) {
        // The components present at this point came from the template, and only those can be taken
        // over. Two related types in the same map therefore stay two components.
        ApplyComponents(*components, node, scope, node.ComponentList().size());
    }
    if (const Value* fittings = entry.Find("fit")) {
        for (const Value::Member& fitting : fittings->Members()) {
            _fittings.push_back({&fitting, {.node = &node, .scope = &scope}});
        }
    }
    if (const Value* children = entry.Find("children")) {
        AddChildren(*children, node, scope);
    }
    if (const Value* changes = entry.Find("set")) {
        for (const Value::Member& change : changes->Members()) {
            ApplyOverride(change, node, scope);
        }
    }
}

void TreeBuilder::ApplyTemplate(std::string_view path, Node& node, const Value& where) {
    if (!Content::Exists(TemplateFile(path))) {
        where.Fail(fmt::format("there is no template '{}'", path));
    }
    // Holds the templates being applied right now, from the outermost in. Using one twice side by
    // side is fine, but one inside itself would never end.
    if (std::ranges::count(_openTemplates, path) > 0) {
        where.Fail(fmt::format("the template '{}' contains itself", path));
    }

    const Value& entry = Content::ReadYaml(TemplateFile(path));
    _openTemplates.emplace_back(path);
    // A scope of its own makes `/` and `$Name` in the template mean the template's nodes, wherever
    // it is used.
    Apply(entry, node, _scopes.emplace_back(NameScope{&node}));
    _openTemplates.pop_back();

    // "props/crate" becomes "crate". The entry that uses the template sets its properties after
    // this, so a name given there still wins.
    if (entry.Find("name") == nullptr) {
        node.SetName(std::string(path.substr(path.rfind('/') + 1)));
    }
}

bool TreeBuilder::ApplyProperty(std::string_view key, const Value& value, Node& node) {
    if (key == "name") {
        node.SetName(ReadAs<std::string>(value));
    } else if (key == "at") {
        node.SetLocalPosition(ReadAs<Vector3>(value));
    } else if (key == "yaw") {
        node.SetLocalRotation(FromYaw(value.AsFloat()));
    } else if (key == "turn") {
        node.SetLocalRotation(ReadAs<Quaternion>(value));
    } else if (key == "scale") {
        node.SetLocalScale(ReadAs<Vector3>(value));
    } else if (key == "active") {
        node.SetActive(value.AsBool());
    } else if (key == "layer") {
        node.SetLayer(Layers::Read(value));
        // Remembered so that InheritLayers doesn't overwrite it with the parent's layer.
        _hasOwnLayer.insert(&node);
    } else if (key == "tag") {
        node.SetTag(value.AsText());
    } else {
        return false;
    }
    return true;
}

void TreeBuilder::ApplyComponents(const Value& map, Node& node, const NameScope& scope,
                                  std::size_t inheritedCount) {
    for (const Value::Member& entry : map.Members()) {
        Draft& draft = DraftFor(ComponentTypeNamed(entry.key, entry.value), node, inheritedCount);
        // An empty field name marks the value as a whole map of fields. Settings are appended, so
        // those of a template stay in front of those of its user.
        draft.settings.push_back({&entry.value, &scope, {}});
    }
}

// Finds the draft to extend among the first `inheritedCount` components, or adds a component. With
// a count of 0 it always adds one.
TreeBuilder::Draft& TreeBuilder::DraftFor(const TypeInfo& type, Node& node,
                                          std::size_t inheritedCount) {
    SceneTree& tree = Service<SceneTree>();

    for (const auto& inherited : node.ComponentList().first(inheritedCount)) {
        // Every component within the count must have been made by this builder, otherwise `at`
        // throws.
        Draft& draft = *_draftOf.at(inherited.get());
        if (inherited->GetType().Is(type)) {
            return draft;
        }
        // The wanted type is a subclass of the inherited one: if a template has a Light and its
        // user writes SpotLight, the node ends up with one SpotLight that keeps the Light's
        // settings. The map is keyed by address, so the entry moves to the new component.
        // Returning at once matters too, as the list being walked has changed.
        if (type.Is(inherited->GetType())) {
            _draftOf.erase(draft.component);
            draft.component = &tree.AddComponent(node, type, draft.component);
            _draftOf[draft.component] = &draft;
            return draft;
        }
    }

    // The deque keeps drafts in place, which the pointers in _draftOf and in Finish rely on.
    Draft& draft = _drafts.emplace_back(Draft{&tree.AddComponent(node, type)});
    _draftOf[draft.component] = &draft;
    return draft;
}

// Three kinds of key: "Arm/Light.color" sets a field, "Arm/+Light.color" adds a component and sets
// its field, and "Arm/Node.at" sets a property of the node. With nothing after the dot, the value
// of a component's key is read as a map of fields.
void TreeBuilder::ApplyOverride(const Value::Member& change, Node& node, const NameScope& scope) {
    const MemberPath path = MemberPath::Parse(change.key, change.value);
    Node& holder = RequirePath(path.node, {.node = &node, .scope = &scope}, change.value);

    if (path.type.starts_with('+')) {
        const TypeInfo& type = ComponentTypeNamed(path.type.substr(1), change.value);
        DraftFor(type, holder, 0).settings.push_back({&change.value, &scope, path.member});
        return;
    }

    Object& target = RequireTarget(holder, path.type, change.value);
    if (&target != &holder) {
        // RequireTarget gives either the node itself or one of its components, so the cast holds.
        Draft& draft = *_draftOf.at(static_cast<Component*>(&target));
        draft.settings.push_back({&change.value, &scope, path.member});
    } else if (!ApplyProperty(path.member, change.value, holder)) {
        change.value.Fail(fmt::format("a node has no '{}'", path.member));
    }
}

void TreeBuilder::Finish(Node& top) {
    std::vector<const Draft*> builders;
    for (const Draft& draft : _drafts) {
        if (draft.component->GetType().buildsNodes) {
            builders.push_back(&draft);
        }
    }

    // New nodes take their parent's layer, so the layers are settled before any is built.
    InheritLayers(top);
    // The fields of all builders are read before the first OnBuild, so their references can't lead
    // to nodes that are yet to be built.
    for (const Draft* draft : builders) {
        ReadFields(*draft);
    }
    for (const Draft* draft : builders) {
        draft->component->OnBuild();
    }

    for (const auto& [node, under, context] : _lodgers) {
        // The place must exist by now, or this fails. Keeping the local pose makes the position
        // and rotation from the file count from the new parent.
        node->SetParent(&RequirePath(under->AsText(), context, *under), Keep::LocalPose);
    }
    for (const auto& [entry, context] : _fittings) {
        // The count is 0 because a built node's components have no drafts to extend. The drafts
        // added here get their fields in the loop below.
        ApplyComponents(entry->value, RequirePath(entry->key, context, entry->value),
                        *context.scope, 0);
    }
    // Read last, so that these references can reach built nodes and fitted components.
    for (const Draft& draft : _drafts) {
        if (!draft.component->GetType().buildsNodes) {
            ReadFields(draft);
        }
    }
}

void TreeBuilder::InheritLayers(Node& node) {
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        if (!_hasOwnLayer.contains(child.get())) {
            // Set before going deeper, so a layer passes down until a node with its own takes
            // over.
            child->SetLayer(node.Layer());
        }
        InheritLayers(*child);
    }
}

void TreeBuilder::ReadFields(const Draft& draft) {
    Component& component = *draft.component;
    // Read in the order they were recorded, so the last one to set a field wins. Each brings its
    // own scope: a path written in a template still resolves among that template's nodes.
    for (const auto& [value, scope, field] : draft.settings) {
        const ReadContext context{.node = component.GetNode(), .scope = scope};
        if (!field.empty()) {
            ReadField(component, field, *value, context);
        } else if (!value->IsMap()) {
            component.GetType().Read(*value, dynamic_cast<void*>(&component), context);
        } else {
            for (const Value::Member& member : value->Members()) {
                ReadField(component, member.key, member.value, context);
            }
        }
    }
}

void TreeBuilder::ReadField(Component& component, std::string_view name, const Value& value,
                            const ReadContext& context) {
    if (const FieldInfo* field = component.GetType().FindField(name)) {
        // The cast to void* gives the start of the whole object, which can differ from the address
        // of its Component part.
        field->ops->read(value, field->In(dynamic_cast<void*>(&component)), context);
    } else if (name == "enabled") {
        component.SetEnabled(value.AsBool());
    } else {
        value.Fail(fmt::format("{} has no field '{}'", component.GetType().name, name));
    }
}

void TreeBuilder::CheckRequired() const {
    for (const auto& [component, settings] : _drafts) {
        // `back` is valid because every draft gets a setting as soon as it is made. Errors thus
        // point at the last place that set something.
        component->GetType().CheckRequired(dynamic_cast<void*>(component), *settings.back().value);
    }
}

} // namespace engine

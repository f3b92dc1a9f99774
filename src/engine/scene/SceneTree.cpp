/*
 * Builds and rearranges the tree of nodes, which hangs from two roots: one for what runs and an
 * inactive shelf for what is held back. Nodes join a parent through `Attach` and leave through
 * `Detach`, which hands over ownership, so references to a moved node stay good. Copying goes in
 * two passes, first the structure and then the fields. Sibling and component order numbers rise
 * along each list but may have gaps.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Walks both trees in step by index, so the copy must have the same components and children in the
// same order, as `CopyStructure` leaves them.
void CopyFields(const Node& original, const Node& copy, const CopyMap& copies) {
    for (std::size_t index = 0; index < original.ComponentList().size(); ++index) {
        const Component* from = original.ComponentList()[index].get();
        Component* to = copy.ComponentList()[index].get();
        // A `dynamic_cast` to `void*` gives the address of the whole object, which may differ from
        // that of its `Component` part.
        from->GetType().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), copies);
    }
    for (std::size_t index = 0; index < original.ChildList().size(); ++index) {
        CopyFields(*original.ChildList()[index], *copy.ChildList()[index], copies);
    }
}

} // namespace

SceneTree::SceneTree()
    : _everything(new Node("")),
      _shelf(new Node("")),
      _queues{StepQueue(Component::FirstFrame), StepQueue(Component::PhysicsStep),
              StepQueue(Component::Frame), StepQueue(Component::AfterFrame)} {
    _everything->_isAnchor = true;
    // Set before the anchors are added, because `AddNode` takes `_active` from the parent: the
    // kept nodes and the scene thus start out active.
    _everything->_active = true;
    _shelf->_isAnchor = true;
    _kept = &AddAnchor(*_everything);
    _scene = &AddAnchor(*_everything);
}

Node& SceneTree::AddNode(std::string name, Node& parent) {
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node& node = *owned;
    node._active = parent._active;
    node._layer = parent._layer;
    Attach(std::move(owned), parent);
    return node;
}

Node& SceneTree::AddAnchor(Node& parent) {
    Node& anchor = AddNode("", parent);
    anchor._isAnchor = true;
    return anchor;
}

Component& SceneTree::AddComponent(Node& node, const TypeInfo& type, const Component* replaced) {
    if (!type.isComponent || type.create == nullptr) {
        throw std::logic_error(type.name + " is not a component that can be made");
    }

    std::unique_ptr<Component> owned(static_cast<Component*>(type.asObject(type.create())));
    Component& component = *owned;
    component._node = &node;
    component._type = &type;

    auto& siblings = node._components;
    if (replaced != nullptr) {
        // Read first, because the assignment below frees `replaced`. It must be one of this node's
        // components, or the search finds no slot to fill.
        component._order = replaced->_order;
        *std::ranges::find(siblings, replaced, &std::unique_ptr<Component>::get) = std::move(owned);
    } else {
        component._order = siblings.empty() ? 0 : siblings.back()->_order + 1;
        siblings.push_back(std::move(owned));
    }
    return component;
}

void SceneTree::Move(Node& node, Node& parent) {
    // `parent` must not be `node` or lie below it, or the branch would own itself. The local pose
    // is kept, so the node shifts in the world unless `ExpressPoseIn` was called beforehand.
    Attach(Detach(node), parent);
    node.InvalidateWorld();
    node.NotifyHierarchyChanged();
}

void SceneTree::Reorder(Node& node, int index) {
    Node& parent = *node._parent;
    std::unique_ptr<Node> owned = Detach(node);
    node._parent = &parent;

    auto& siblings = parent._children;
    // The index counts places with the node already taken out. Of three children, moving the first
    // to 2 makes it the last, and so does 9, which is clamped to 2.
    siblings.insert(siblings.begin() + Clamp(index, 0, parent.ChildCount()), std::move(owned));
    for (std::size_t order = 0; order < siblings.size(); ++order) {
        siblings[order]->_siblingOrder = order;
    }
    node.NotifyHierarchyChanged();
}

Node& SceneTree::Copy(const Node& original) {
    CopyMap copies;
    // Every node and component is entered in `copies` before any field is copied, so a field may
    // refer to something later in the tree and still be mapped to its copy.
    Node& copy = CopyStructure(original, *_shelf, copies);
    CopyFields(original, copy, copies);
    return copy;
}

Node& SceneTree::CopyStructure(const Node& original, Node& parent, CopyMap& copies) {
    Node& copy = AddNode(original._name, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copies.emplace(&original, &copy);

    for (const std::unique_ptr<Component>& component : original._components) {
        Component& added = AddComponent(copy, component->GetType());
        added._enabled = component->_enabled;
        copies.emplace(component.get(), &added);
    }
    for (const std::unique_ptr<Node>& child : original._children) {
        CopyStructure(*child, copy, copies);
    }
    return copy;
}

std::unique_ptr<Node> SceneTree::Detach(Node& node) {
    Node& parent = *node._parent;
    const auto place = parent._children.begin() + node.SiblingIndex();
    std::unique_ptr<Node> owned = std::move(*place);
    parent._children.erase(place);
    node._parent = nullptr;
    parent.NotifyChildrenChanged();
    return owned;
}

void SceneTree::Attach(std::unique_ptr<Node> node, Node& parent) {
    node->_parent = &parent;
    // One past the last number, not the count, since `Detach` leaves gaps: with the middle of 0,
    // 1, 2 gone, the next is 3, where the count would repeat 2.
    node->_siblingOrder = parent._children.empty() ? 0 : parent._children.back()->_siblingOrder + 1;
    parent._children.push_back(std::move(node));
    parent.NotifyChildrenChanged();
}

} // namespace engine

/*
 * Finds, moves, switches, copies and destroys the nodes of the tree. Nodes at the top hang from
 * hidden anchors, which Parent and Path leave out, so code that reads `_parent` directly sees a
 * level that callers do not. Changes to the tree and the running of components' steps go through
 * the SceneTree service. The flag or the tree changes first, and RefreshActivity then runs the
 * steps that have become due. A dying node ignores attempts to move or switch it.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

void AddDescendants(const Node& node, Search search, std::vector<Ref<Node>>& found) {
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        // An inactive child hides its whole subtree from an active-only search, even nodes whose
        // own flag is on.
        if (child->IsActiveSelf() || search == Search::IncludeInactive) {
            found.emplace_back(child.get());
            AddDescendants(*child, search, found);
        }
    }
}

Node& ParentOrScene(Ref<Node> parent) {
    return parent ? *parent : Service<SceneTree>().Scene();
}

} // namespace

void Node::Describe(Type<Node>& type) {
    type.Operation("SetActive", &Node::SetActive);
    type.Operation("SetPosition", &Node::SetPosition);
    type.Operation("SetEulerAngles", &Node::SetEulerAngles);
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Components go last to first, while their node can still answer them.
    _children.clear();
    while (!_components.empty()) {
        _components.pop_back();
    }
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return &Service<SceneTree>().AddNode(std::move(name), ParentOrScene(parent));
}

std::string Node::Path() const {
    return _parent == nullptr || _parent->_isAnchor ? _name : _parent->Path() + "/" + _name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) {
        throw std::out_of_range("no such layer");
    }
    if (layer != _layer) {
        _layer = static_cast<std::uint8_t>(layer);
        NotifyHierarchyChanged();
    }
}

void Node::SetActive(bool active) {
    if (active == _activeSelf || _isDying) {
        return;
    }
    _activeSelf = active;
    // The parent's components hear of the change before any enable or disable step runs.
    _parent->NotifyChildrenChanged();
    Service<SceneTree>().RefreshActivity(*this);
}

void Node::CreateAhead() {
    if (!_active && !_isDying) {
        Service<SceneTree>().CreateAhead(*this);
    }
}

Ref<Node> Node::Parent() const {
    return _parent != nullptr && !_parent->_isAnchor ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    SceneTree& tree = Service<SceneTree>();
    // An empty parent means the top of the scene, except for a node kept across scenes: that one
    // goes to the top of the kept tree, and so stays kept.
    Node& next = !parent && IsWithin(tree.Kept()) ? tree.Kept() : ParentOrScene(parent);
    if (_isDying || &next == _parent) {
        return;
    }
    if (next.IsWithin(*this)) {
        throw std::logic_error("a node cannot be put below itself");
    }

    // Has to come before Move, while the node still hangs from the parent that its world pose
    // depends on.
    if (keep == Keep::WorldPose) {
        ExpressPoseIn(next);
    }
    tree.Move(*this, next);
    tree.RefreshActivity(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(&Service<SceneTree>().Kept());
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const std::unique_ptr<Node>& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

std::vector<Ref<Node>> Node::Descendants(Search search) const {
    std::vector<Ref<Node>> found;
    AddDescendants(*this, search, found);
    return found;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const std::unique_ptr<Node>& child : _children) {
        // Only the first child whose name matches is entered. For "Body/Head" the slash is at 4,
        // so "Body" is looked for here and "Head" below it.
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get()
                                                   : child->FindChild(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (const std::unique_ptr<Node>& child : _children) {
        // A child is tried before its own descendants, and those before the next child.
        if (const Ref<Node> found =
                child->_name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    const auto order = [](const std::unique_ptr<Node>& node) { return node->_siblingOrder; };
    // `_siblingOrder` ascends along the list, so a binary search finds the place.
    const auto place = std::ranges::lower_bound(siblings, _siblingOrder, {}, order);
    return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_isDying && index != SiblingIndex()) {
        Service<SceneTree>().Reorder(*this, index);
    }
}

// Brings both nodes to the same depth, then climbs from both until they share a parent, where the
// sibling order decides. With depths 4 and 2, this node's side first climbs 2 levels.
bool Node::Precedes(const Node& other) const {
    const int surplusDepth = Depth() - other.Depth();
    const Node* mine = this;
    const Node* theirs = &other;
    for (int level = surplusDepth; level > 0; --level) {
        mine = mine->_parent;
    }
    for (int level = surplusDepth; level < 0; ++level) {
        theirs = theirs->_parent;
    }
    // Either one node lies above the other, and the upper one comes first, or they are the same
    // node, which does not precede itself.
    if (mine == theirs) {
        return surplusDepth < 0;
    }

    while (mine->_parent != theirs->_parent) {
        mine = mine->_parent;
        theirs = theirs->_parent;
    }
    return mine->_siblingOrder < theirs->_siblingOrder;
}

int Node::Depth() const {
    return _parent == nullptr ? 0 : _parent->Depth() + 1;
}

Component* Node::AddComponent(const TypeInfo& type) {
    SceneTree& tree = Service<SceneTree>();
    Component& component = tree.AddComponent(*this, type);
    tree.RefreshActivity(component);
    return &component;
}

void Node::NotifyHierarchyChanged() {
    for (const std::unique_ptr<Component>& component : _components) {
        // The queues are told first, so that whatever the component does in response finds them
        // informed.
        Service<SceneTree>().NoteMove(*component);
        component->OnHierarchyChanged();
    }
    for (const std::unique_ptr<Node>& child : _children) {
        child->NotifyHierarchyChanged();
    }
}

void Node::NotifyChildrenChanged() {
    for (const std::unique_ptr<Component>& component : _components) {
        component->OnChildrenChanged();
    }
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    Node& copy = Service<SceneTree>().Copy(*original);
    copy.SetParent(&ParentOrScene(parent), Keep::LocalPose);
    return &copy;
}

Ref<Node> Instantiate(Ref<Node> original, Vector3 position, Quaternion rotation, Ref<Node> parent) {
    Node& next = ParentOrScene(parent);
    Node& copy = Service<SceneTree>().Copy(*original);
    // The pose is set before the parent, so that steps run by SetParent find the copy in its
    // place. It is therefore worked out against the future parent. The conjugate undoes that
    // parent's rotation: if it is turned by 90 degrees and 120 about the same axis is wanted, the
    // local rotation is 30.
    copy.SetLocalPosition(next.InverseTransformPoint(position));
    copy.SetLocalRotation(glm::conjugate(next.Rotation()) * rotation);
    copy.SetParent(&next, Keep::LocalPose);
    return &copy;
}

void Destroy(Ref<Node> node, float delay) {
    if (node) {
        // Nothing is torn down yet. The tree notes the due time, and the node carries on until
        // DestroyDue reaches it.
        Service<SceneTree>().DestroyLater(node, delay);
    }
}

void DestroyNow(Ref<Node> node) {
    if (node) {
        Service<SceneTree>().DestroyNow(*node);
    }
}

} // namespace engine

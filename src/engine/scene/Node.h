#pragma once

#include "engine/base/Math.h"
#include "engine/types/Type.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// Which of a node's poses stays as it is when the node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search enters inactive nodes. The node that it starts at is always searched.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene's tree. It owns its components and its children.
class Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    /// A new, active node; at the top of the scene when there is no parent.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the scene down to this node, joined by slashes.
    std::string Path() const;
    std::string Label() const override { return Path(); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Activity

    /// The node's own flag.
    bool IsActiveSelf() const { return _activeSelf; }

    /// Whether it and all its parents are active, and it is in the running scene.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Runs the creation steps that activating this inactive node would run, and enables nothing,
    /// so that its first showing is cheaper. Does nothing to an active node. Those steps then run
    /// with the node out of play, all before any enable step: one that starts a routine, or must
    /// come when the node is first shown, tells by `IsActive` and waits for its enable step.
    void CreateAhead();

    // The tree

    /// Empty at the top of the scene.
    Ref<Node> Parent() const;

    /// Makes this the last child of `parent`; an empty parent is the top of the scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);

    /// Moves this node to the top, where it outlives changes of scene.
    void KeepAcrossScenes();

    int ChildCount() const { return static_cast<int>(_children.size()); }

    /// Empty for an index out of range.
    Ref<Node> Child(int index) const;

    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;

    /// Every node below this one, depth first.
    std::vector<Ref<Node>> Descendants(Search search = Search::ActiveOnly) const;

    /// By a path of names, such as "Body/Head". Inactive nodes count.
    Ref<Node> FindChild(std::string_view path) const;

    /// The first node of this name at any depth. Inactive nodes count.
    Ref<Node> FindDescendant(std::string_view name) const;

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Whether this comes before `other` in scene order, which is depth first.
    bool Precedes(const Node& other) const;

    /// The live lists, for engine code that changes nothing while it walks them.
    std::span<const std::unique_ptr<Node>> ChildList() const { return _children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const;

    // Pose, relative to the parent

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }

    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        InvalidateWorld();
    }

    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        InvalidateWorld();
    }

    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        InvalidateWorld();
    }

    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }

    // Pose, in the world. It is worked out when asked for.

    Vector3 Position() const {
        return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    }

    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }

    /// The product of the scales up the tree; exact unless a stretched parent has turned children.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * axis::forward; }
    Vector3 Right() const { return Rotation() * axis::right; }
    Vector3 Up() const { return Rotation() * axis::up; }

    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vector3 position, Quaternion rotation);

    /// Points the forward axis at `target`. Nothing happens when that is the node's own position.
    void LookAt(Vector3 target, Vector3 up = axis::up);

    const Matrix4& WorldMatrix() const {
        if (_worldIsStale) {
            RefreshWorld();
        }
        return _worldMatrix;
    }

    Vector3 TransformPoint(Vector3 local) const {
        return engine::TransformPoint(WorldMatrix(), local);
    }

    /// An axis that is scaled to 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;

    // Components. Lookups go by class or interface, and give an empty reference for a miss. They
    // are defined in Component.h.

    /// On an active node the creation and enable steps run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }

    Component* AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> Find() const;

    template <class T>
    std::vector<Ref<T>> FindAll() const;

    /// On this node, else on the nearest parent that has one.
    template <class T>
    Ref<T> FindInParents() const;

    /// On this node or below it, depth first.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const;

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const;

    /// The same into `found`, which is emptied first: a list kept for the purpose allocates only
    /// when it grows.
    template <class T>
    void FindAllInChildren(std::vector<Ref<T>>& found, Search search = Search::ActiveOnly) const;

private:
    friend class Component;
    friend class SceneTree;

    explicit Node(std::string name);

    void InvalidateWorld() {
        if (!_worldIsStale) {
            InvalidateSubtree();
        }
    }

    int Depth() const;
    void ExpressPoseIn(const Node& parent);
    void InvalidateSubtree();
    void RefreshWorld() const;
    void NotifyHierarchyChanged();
    void NotifyChildrenChanged();

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool descend, Search search) const;

    // What a moving node touches every frame comes first, to share cache lines.
    Node* _parent = nullptr;
    Vector3 _localPosition;
    Vector3 _localScale{1, 1, 1};
    mutable bool _worldIsStale = true; ///< When set, it is set on every node below too.
    bool _isWatched = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _isDying = false;
    bool _isAnchor = false; ///< One of the hidden nodes that scenes and templates hang from.
    std::uint8_t _layer = 0;
    Quaternion _localRotation;
    mutable Matrix4 _worldMatrix;
    mutable Quaternion _worldRotation;

    std::uint64_t _siblingOrder = 0; ///< Ascends along the parent's children.
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

/// Copies a template or a live node, with everything below it. References within the tree lead to
/// the copies. An active copy has had its creation and enable steps when this returns; its
/// first-frame step comes later. The copy keeps the original's name, and its local pose unless a
/// world pose is given.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
Ref<Node> Instantiate(Ref<Node> original, Vector3 position, Quaternion rotation = {},
                      Ref<Node> parent = {});

/// The template in content/templates/`path`.yaml: a tree outside the scene, there to be copied.
Ref<Node> LoadTemplate(std::string_view path);

/// Destroys the node at the end of the frame in which `delay` seconds of game time have passed,
/// with the children it has then. Safe twice, and with an empty reference.
void Destroy(Ref<Node> node, float delay = 0);

/// Runs the disable and teardown steps and empties every reference before returning. The memory
/// lasts to the end of the frame, so code that is still running in the node comes to no harm.
void DestroyNow(Ref<Node> node);

} // namespace engine

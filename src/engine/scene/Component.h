#pragma once

#include "engine/base/Callback.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <array>

namespace engine {

/// A piece of behaviour on a node. Subclasses override the steps they need; a step that is not
/// overridden costs nothing. A constructor must leave a usable state, since operations may be
/// called on an inactive node before its creation step.
class Component : public Object {
public:
    /// Never null.
    Node* GetNode() const { return _node; }
    const TypeInfo& GetType() const { return *_type; }
    std::string Label() const override;

    const std::string& Name() const { return _node->Name(); }
    Vector3 Position() const { return _node->Position(); }

    /// The component's own switch. While it is off there are no steps, but calls and routines work.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from the enable step to the disable step.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// This component as a class or an interface that it may be; null when it is not one. What
    /// a type of component is, is found out once for each class asked for; after that a miss costs
    /// a look-up in a table. That table is filled with no lock, so this, and `Node::Find` and the
    /// look-ups like it, are for the main thread only; filling it checks that.
    template <class T>
    T* As();

    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    template <class T>
    Ref<T> Find() const {
        return _node->Find<T>();
    }

    template <class T>
    Ref<T> FindInParents() const {
        return _node->FindInParents<T>();
    }

    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        return _node->FindInChildren<T>(search);
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        return _node->FindAllInChildren<T>(search);
    }

    /// Runs `routine` up to its first wait. It ends for good when the node is deactivated, and on
    /// an inactive node it never begins. A routine that is a member of another object must not
    /// outlive that object.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Calls after `delay` and then every `period` seconds of game time, active or not, until it is
    /// stopped: `CallEvery(0, 0.2f, {this, &Cargo::Compact})`.
    RoutineHandle CallEvery(float delay, float period, Callback<> call);
    void CancelRepeatingCalls();

protected:
    /// Asks for one `OnTransformChanged`, the next time the node's world pose may have changed.
    void WatchTransform();

private:
    friend class Node;
    friend class SceneTree;
    friend class StepQueue;
    friend class TreeBuilder;

    enum Step : std::uint8_t { FirstFrame, PhysicsStep, Frame, AfterFrame, stepCount };

    /// For a type that says `BuildsNodes`: runs once, when its file is loaded, so that content can
    /// refer to the nodes it makes. The fields of such types are set by then, and no others are.
    /// Copies get the nodes, and do not run it again.
    virtual void OnBuild() {}

    /// Once, when the node is first active, even if the component is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the component's first physics or frame step.
    virtual void OnFirstFrame();
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnDisable() {}

    /// Only if the creation step ran. Whatever is destroyed along with it can still be reached.
    virtual void OnTeardown() {}

    /// These three come in the middle of a change to the tree: they may only take note of it.
    virtual void OnTransformChanged() {}

    /// The node or one above it changed its parent, its place among its siblings, or its layer.
    virtual void OnHierarchyChanged() {}

    /// A child was added, removed, moved among its siblings, or had its own active flag changed.
    virtual void OnChildrenChanged() {}

    void MarkUnused(Step step);

    /// Whether this is of the class that look-ups know by `number`, which `test` tells of an
    /// object. Every object of a type is what the first one asked turned out to be.
    bool IsKind(std::size_t number, bool (*test)(Component&));
    bool LearnKind(std::size_t number, bool (*test)(Component&));

    /// `As` by the table of kinship, which any class or interface can be looked up in.
    template <class T>
    T* AsByKinship();

    /// `As` by a final class, for a component made without a type; kept out of line so that the
    /// test by type stays small.
    template <class T>
    T* AsWithoutType();

    Node* _node = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, stepCount> _queueSlots{-1, -1, -1, -1};
    std::uint32_t _order = 0; ///< Ascends along the node's components.

    /// Counting one of these up ends whatever was started before.
    std::uint32_t _routineEra = 0;
    std::uint32_t _repeatEra = 0;

    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _isWatching = false;
    bool _isDying = false;
};

/// Copies the original's whole node, and gives the copy of this component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement... placement) {
    return Instantiate(Ref<Node>(original->GetNode()), placement...)->template Find<T>();
}

/// Removes one component from its node, at the end of the frame or at once.
void Destroy(Ref<Component> component, float delay = 0);
void DestroyNow(Ref<Component> component);

namespace detail {

/// A number of its own for each class or interface that components are looked up by, from 0 up.
std::size_t NewLookupNumber();

template <class T>
std::size_t LookupNumber() {
    static const std::size_t number = NewLookupNumber();
    return number;
}

/// The type of a final class, once it has been asked for. A look-up by such a class tests the
/// component's type against it inline, where a call to `TypeOf`, which is too big to be inlined,
/// would cost more than the test.
template <class T>
inline const TypeInfo* finalType = nullptr;

template <class T>
[[gnu::noinline]] const TypeInfo* LearnFinalType() {
    MainThread::Assert("Learning the type of a final class");
    finalType<T> = &TypeOf<T>();
    return finalType<T>;
}

template <class T>
const TypeInfo* FinalType() {
    const TypeInfo* type = finalType<T>;
    return type != nullptr ? type : LearnFinalType<T>();
}

template <class T>
bool IsOf(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

} // namespace detail

inline bool Component::IsKind(std::size_t number, bool (*test)(Component&)) {
    if (_type != nullptr && number < _type->kinship.size()) {
        const TypeInfo::Kinship kinship = _type->kinship[number];
        if (kinship != TypeInfo::Kinship::Unasked) {
            return kinship == TypeInfo::Kinship::Is;
        }
    }
    return LearnKind(number, test);
}

// By a final class it is small enough to be inlined where it is asked: look-ups over the whole
// scene ask it of every component.
template <class T>
T* Component::As() {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>) {
        // Nothing derives from it, so its own type is the only one that is one.
        if (_type != nullptr) {
            return _type == detail::FinalType<Plain>() ? static_cast<T*>(this) : nullptr;
        }
        return AsWithoutType<T>();
    } else {
        return AsByKinship<T>();
    }
}

template <class T>
[[gnu::noinline]] T* Component::AsWithoutType() {
    return AsByKinship<T>();
}

template <class T>
T* Component::AsByKinship() {
    using Plain = std::remove_const_t<T>;
    if (!IsKind(detail::LookupNumber<Plain>(), &detail::IsOf<Plain>)) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(this);
    } else {
        return dynamic_cast<T*>(this);
    }
}

inline std::span<const std::unique_ptr<Component>> Node::ComponentList() const {
    return _components;
}

template <class T>
Ref<T> Node::Find() const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (T* found = component->As<T>()) {
            return found;
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::FindAll() const {
    std::vector<Ref<T>> found;
    Collect(found, false, Search::ActiveOnly);
    return found;
}

template <class T>
Ref<T> Node::FindInParents() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (const Ref<T> found = node->Find<T>()) {
            return found;
        }
    }
    return {};
}

template <class T>
Ref<T> Node::FindInChildren(Search search) const {
    if (const Ref<T> found = Find<T>()) {
        return found;
    }
    for (const std::unique_ptr<Node>& child : _children) {
        if (child->_activeSelf || search == Search::IncludeInactive) {
            if (const Ref<T> found = child->FindInChildren<T>(search)) {
                return found;
            }
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::FindAllInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, true, search);
    return found;
}

template <class T>
void Node::FindAllInChildren(std::vector<Ref<T>>& found, Search search) const {
    found.clear();
    Collect(found, true, search);
}

template <class T>
void Node::Collect(std::vector<Ref<T>>& found, bool descend, Search search) const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (T* match = component->As<T>()) {
            found.emplace_back(match);
        }
    }
    if (!descend) {
        return;
    }
    for (const std::unique_ptr<Node>& child : _children) {
        if (child->_activeSelf || search == Search::IncludeInactive) {
            child->Collect(found, true, search);
        }
    }
}

} // namespace engine

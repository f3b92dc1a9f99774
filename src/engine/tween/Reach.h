#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// The ways in which tweens reach a property of their target. Those for nodes hold no state, so
/// that the commonest tweens are small and make no indirect call.
namespace engine::tween::reach {

inline Node& AsNode(Object& target) {
    return static_cast<Node&>(target);
}

template <class T, T (Node::*getter)() const, void (Node::*setter)(T)>
struct NodeProperty {
    T Get(Object& target) const { return (AsNode(target).*getter)(); }
    void Set(Object& target, T value) const { (AsNode(target).*setter)(value); }
};

using Position = NodeProperty<Vector3, &Node::Position, &Node::SetPosition>;
using LocalPosition = NodeProperty<Vector3, &Node::LocalPosition, &Node::SetLocalPosition>;
using Rotation = NodeProperty<Quaternion, &Node::Rotation, &Node::SetRotation>;
using LocalRotation = NodeProperty<Quaternion, &Node::LocalRotation, &Node::SetLocalRotation>;
using LocalAngles = NodeProperty<Vector3, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles>;
using Scale = NodeProperty<Vector3, &Node::LocalScale, &Node::SetLocalScale>;

/// One axis of a vector, leaving the others to whoever else moves them.
template <class Whole, int axis>
struct Axis {
    float Get(Object& target) const { return Whole().Get(target)[axis]; }

    void Set(Object& target, float value) const {
        Vector3 whole = Whole().Get(target);
        whole[axis] = value;
        Whole().Set(target, whole);
    }
};

/// Position and rotation, in the world or relative to the parent.
struct Pose {
    bool isLocal = false;

    Vector3 GetPosition(Object& target) const {
        return isLocal ? AsNode(target).LocalPosition() : AsNode(target).Position();
    }

    void SetPosition(Object& target, Vector3 value) const {
        isLocal ? AsNode(target).SetLocalPosition(value) : AsNode(target).SetPosition(value);
    }

    Quaternion GetRotation(Object& target) const {
        return isLocal ? AsNode(target).LocalRotation() : AsNode(target).Rotation();
    }

    void SetRotation(Object& target, Quaternion value) const {
        isLocal ? AsNode(target).SetLocalRotation(value) : AsNode(target).SetRotation(value);
    }
};

inline constexpr Pose worldPose{.isLocal = false};
inline constexpr Pose localPose{.isLocal = true};

template <class T>
struct Functions {
    std::function<T()> get;
    std::function<void(T)> set;

    T Get(Object& /*target*/) const { return get(); }
    void Set(Object& /*target*/, T value) const { set(value); }
};

} // namespace engine::tween::reach

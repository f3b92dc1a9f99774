// The half of Node that keeps its pose in the world.
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// `fallback` stands in on every axis where the divisor is zero.
Vector3 DivideByScale(Vector3 vector, Vector3 scale, Vector3 fallback) {
    constexpr float smallestScale = 1e-12f;
    for (int index = 0; index < 3; ++index) {
        // The test is on the magnitude, so a negative scale, which mirrors the axis, still divides
        // as usual.
        const bool isFlat = std::abs(scale[index]) < smallestScale;
        vector[index] = isFlat ? fallback[index] : vector[index] / scale[index];
    }
    return vector;
}

} // namespace

Quaternion Node::Rotation() const {
    if (_parent == nullptr) {
        return _localRotation;
    }
    // Called for its side effect. `RefreshWorld` sets `_worldRotation` together with the matrix,
    // so the parent's matrix is asked for before its rotation is read.
    _parent->WorldMatrix();
    return _parent->_worldRotation * _localRotation;
}

Vector3 Node::WorldScale() const {
    // Multiplied axis by axis, with rotation ignored: a local (3, 1, 1) below a parent's (2, 1, 1)
    // gives (6, 1, 1).
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    const Quaternion above = _parent != nullptr ? _parent->Rotation() : Quaternion();
    // The conjugate is the inverse only of a unit quaternion, so the product is normalized to keep
    // rounding from building up over repeated calls.
    SetLocalRotation(Normalized(glm::conjugate(above) * rotation));
}

void Node::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vector3 target, Vector3 up) {
    if (!Approximately(target, Position())) {
        SetRotation(LookRotation(target - Position(), up));
    }
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    // An anchor ends the climb: its space is taken to be world space, whatever hangs above it.
    if (_isAnchor) {
        return world;
    }
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    // Undoes the pose in reverse order: position, rotation, then scale. Without rotation, x = 5
    // below a position of 1 and a scale of 2 gives (5 - 1) / 2 = 2. A flat axis gives 0.
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale,
                         Vector3(0));
}

Vector3 Node::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

void Node::ExpressPoseIn(const Node& parent) {
    // Position and rotation are worked out before any setter runs, since the setters overwrite
    // what they are derived from. The node must still hang from its old parent here, because
    // `Rotation` and `WorldScale` read through `_parent`.
    const Vector3 position = parent.InverseTransformPoint(Position());
    const Quaternion rotation = Normalized(glm::conjugate(parent.Rotation()) * Rotation());
    SetLocalScale(DivideByScale(WorldScale(), parent.WorldScale(), _localScale));
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Node::InvalidateSubtree() {
    _worldIsStale = true;

    // Each flag is cleared before the call, so a component hears of one change per watch, and a
    // watch it sets again inside the callback is not wiped out.
    if (std::exchange(_isWatched, false)) {
        for (const std::unique_ptr<Component>& component : _components) {
            if (std::exchange(component->_isWatching, false)) {
                component->OnTransformChanged();
            }
        }
    }
    for (const std::unique_ptr<Node>& child : _children) {
        child->InvalidateWorld();
    }
}

void Node::RefreshWorld() const {
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent != nullptr) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _worldIsStale = false;
}

} // namespace engine

#pragma once

#include "framework/functions/LineSmoother.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ranges>

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
} // namespace engine

/// Stateless functions on scene objects and lists. Each takes what it works on first.
namespace Nerith::Core::Extensions {

/// Fades the particles' colour over their lifetime to transparent.
void Fade(Ref<ParticleSystem> ps, float time);

// Physics

/// Moves a body for one frame, and stands it on the ground below it. It stays where it is when
/// there is no ground there, or something of `blockLayer` is in the way.
void MoveRigidbodyAlongCollider(Ref<Rigidbody> rg, Vector3 movementDirection, float speed,
                                LayerMask colliderLayer, std::optional<LayerMask> blockLayer = {});

/// The same, leaning gradually. Gives whether the body moved.
bool MoveRigidbodyAlongColliderWithDamping(Ref<Rigidbody> rg, Vector3 movementDirection,
                                           float speed, Vector3& refDampedEuler, float smoothTime,
                                           LayerMask colliderLayer,
                                           std::optional<LayerMask> blockLayer = {});

bool IsInsideCollider(Ref<Collider> c, Vector3 point);

inline bool Contains(LayerMask mask, int layer) {
    return mask.Contains(layer & (Layers::count - 1));
}

// Vectors

inline bool isVectorHasNaN(Vector2 vec) {
    return glm::any(glm::isnan(vec));
}

inline bool isVectorHasNaN(Vector3 vec) {
    return glm::any(glm::isnan(vec));
}

inline std::vector<Vector3> GetCurvedPath(std::span<const Vector3> points,
                                          float segmentsSize = 0.1f) {
    return LineSmoother::SmoothLine(points, segmentsSize);
}

// Components

/// Gives `comp` the described fields that the type of `other` itself declares; with
/// `exludePrivate`, not those whose names start with an underscore. False when their types differ.
bool CopyOwnFields(Component& comp, const Component& other, bool exludePrivate);

/// `comp`, having taken those fields; empty when the types differ.
template <class T>
Ref<T> GetCopyOf(Ref<Component> comp, const Ref<T>& other, bool exludePrivate = false) {
    return CopyOwnFields(*comp, *other, exludePrivate) ? comp.As<T>() : nullptr;
}

/// A new component that is like `toAdd`.
template <class T>
Ref<T> AddComponent(Ref<Node> go, const Ref<T>& toAdd) {
    const Ref<Component> added = go->AddComponent(toAdd->GetType());

    // Colliders, bodies and the like read their fields when they are enabled.
    added->SetEnabled(false);
    const Ref<T> copy = GetCopyOf(added, toAdd);
    added->SetEnabled(true);
    return copy;
}

// Lists

/// In place, by the game's shared generator or else by one made for this call.
template <std::ranges::random_access_range List>
List& Shuffle(List& list, bool engineRandom = false) {
    Random own = engineRandom ? Random(0) : Random::Shared().Fork();
    Random& random = engineRandom ? Random::Shared() : own;

    for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::ranges::swap(list[random.Range(0, count)], list[count - 1]);
    }
    return list;
}

template <std::ranges::range Enumeration, class Action>
void ForEach(Enumeration&& enumeration, Action action) {
    std::ranges::for_each(enumeration, action);
}

template <class T, std::ranges::range Items = std::initializer_list<T>>
bool In(const T& item, const Items& items) {
    return std::ranges::find(items, item) != std::ranges::end(items);
}

} // namespace Nerith::Core::Extensions

/*
 * Glides bodies over ground, fades particles and copies fields between components. Both movement
 * functions first ask GetRaycastDownAtNewPosition for ground at the next position, then hand the
 * hit to StandOn; without a hit the body is left alone. They differ in rotation only: one takes
 * the slope's tilt at once, the other eases toward it with a velocity that the caller keeps
 * between frames.
 */
#include "framework/functions/Extensions.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "framework/functions/Utilities.h"

namespace Nerith::Core::Extensions {

namespace {

constexpr float blockProbeRadius = 0.1f;
constexpr float heightAboveGround = 0.5f;

std::optional<RaycastHit> GetRaycastDownAtNewPosition(const Rigidbody& rg,
                                                      Vector3 movementDirection, float speed,
                                                      LayerMask colliderLayer,
                                                      std::optional<LayerMask> blockLayer) {
    const Vector3 next = rg.Position() + movementDirection * (speed * Time::Delta());
    // The blocker test comes before the ray, so a blocked step ends with no hit even where there
    // is ground. Without a `blockLayer` it is skipped.
    if (blockLayer && !Physics::OverlapSphere(next, blockProbeRadius, *blockLayer).empty()) {
        return std::nullopt;
    }
    // The ray follows the body's own down direction, not the world's, so a body leaning on a slope
    // looks for the surface it leans on.
    return Physics::Raycast({next, -rg.GetNode()->Up()}, infinity, colliderLayer);
}

void StandOn(Rigidbody& rg, const RaycastHit& ground, Quaternion rotation) {
    rg.SetPosition(ground.point + ground.normal * heightAboveGround);
    rg.MoveRotation(rotation);
}

} // namespace

void Fade(Ref<ParticleSystem> ps, float time) {
    Gradient start = ps->colorOverLifetime;
    // A gradient without keys would leave nothing to make transparent, so it gets one white key.
    if (start.keys.empty()) {
        start.keys.push_back({0, Color::white});
    }

    Gradient faded = start;
    for (Gradient::Key& key : faded.keys) {
        key.color.a = 0;
    }

    // The blend works from captured copies. Reading the live gradient instead would fade an
    // already faded colour again at each step.
    const auto blend = [ps, start, faded](float t) {
        ps->colorOverLifetime = Utilities::LerpGradient(start, faded, t);
    };
    tween::Number(0, 1, time, {ps, blend});
}

void MoveRigidbodyAlongCollider(Ref<Rigidbody> rg, Vector3 movementDirection, float speed,
                                LayerMask colliderLayer, std::optional<LayerMask> blockLayer) {
    const auto ground =
        GetRaycastDownAtNewPosition(*rg, movementDirection, speed, colliderLayer, blockLayer);
    if (ground) {
        StandOn(*rg, *ground, FromToRotation(axis::up, ground->normal));
    }
}

bool MoveRigidbodyAlongColliderWithDamping(Ref<Rigidbody> rg, Vector3 movementDirection,
                                           float speed, Vector3& refDampedEuler, float smoothTime,
                                           LayerMask colliderLayer,
                                           std::optional<LayerMask> blockLayer) {
    const auto ground =
        GetRaycastDownAtNewPosition(*rg, movementDirection, speed, colliderLayer, blockLayer);
    if (!ground) {
        return false;
    }

    const Vector3 goal = ToEuler(FromToRotation(axis::up, ground->normal));
    // Only the lean is damped; the position follows the ground at once.
    const Vector3 angles =
        Utilities::SmoothDampEulerAngle(ToEuler(rg->Rotation()), goal, refDampedEuler, smoothTime);
    StandOn(*rg, *ground, FromEuler(angles));
    return true;
}

bool IsInsideCollider(Ref<Collider> c, Vector3 point) {
    return Approximately(c->ClosestPoint(point), point);
}

bool CopyOwnFields(Component& comp, const Component& other, bool exludePrivate) {
    const TypeInfo& type = other.GetType();
    if (&comp.GetType() != &type) {
        return false;
    }

    // The cast to void gives the address of the whole object, which may differ from that of its
    // Component part.
    const void* from = dynamic_cast<const void*>(&other);
    void* to = dynamic_cast<void*>(&comp);
    // Inherited fields lead the list. If the base has 3 of 5, the last 2 are copied.
    const std::size_t inherited = type.base != nullptr ? type.base->fields.size() : 0;

    for (const FieldInfo& field : std::span(type.fields).subspan(inherited)) {
        if (!exludePrivate || !field.name.starts_with('_')) {
            field.ops->copy(field.In(from), field.In(to), {});
        }
    }
    return true;
}

} // namespace Nerith::Core::Extensions

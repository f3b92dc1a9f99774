/*
 * Answers ray, sphere and overlap questions against the solids of the shared `PhysicsWorld`, and
 * edits its table of which layers meet. Rays and moving spheres go through `CastSphere`, which
 * hands each hit to a callback that keeps the nearest or builds a sorted list; overlaps go through
 * `FindOverlaps`. Both reject numbers that are not finite, sync the world, gather candidates near
 * the query's bounds, and then test each candidate's own shape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

/// Stands in for an infinite distance: further than anything in a scene.
constexpr float farthestCast = 10000;

bool IsSoundQuery(bool isFinite) {
    if (!isFinite) {
        Faults::Report(nullptr, "a physics query was given a number that is not finite");
    }
    return isFinite;
}

/// Calls `take` with a hit for each collider in the way, in no particular order.
template <class Take>
void CastSphere(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers,
                Take take) {
    // One sum tests all the terms, as a NaN or an infinity in any of them carries through.
    // `maxDistance` is tested apart because it may be infinite, though not NaN.
    if (!IsSoundQuery(IsFinite(ray.origin + ray.direction + radius) && !std::isnan(maxDistance))) {
        return;
    }
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vector3() || maxDistance < 0) {
        return;
    }

    // An infinite length would give the swept bounds infinite or NaN corners: a ray along x has 0
    // times infinity in y. Hits beyond the cap are not found, whatever the caller asks for.
    const float length = std::min(maxDistance, farthestCast);
    const Extent swept = Extent::Around(ray.origin, ray.PointAt(length)).Grown(radius);
    const SolidTree::Filter filter{layers, triggers == Triggers::Include ? layers : LayerMask{}};

    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Sync();
    for (const Solid* solid : world.SolidsNear(swept, filter)) {
        if (const std::optional<Impact> impact = solid->Cast(ray, radius, length)) {
            take(RaycastHit{solid->collider, impact->point, impact->normal, impact->distance});
        }
    }
}

void FindOverlaps(const Convex& shape, LayerMask layers, ColliderList& found) {
    found.clear();
    // The list is already cleared here, so a rejected query leaves it empty and not with old
    // results.
    if (!IsSoundQuery(shape.IsFinite())) {
        return;
    }

    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Sync();
    const std::span<const Solid*> near = world.SolidsNear(Extent::Of(shape), {layers, layers});
    // Sorting makes the result independent of how the world's search happens to visit the solids.
    std::ranges::sort(near, {}, &Solid::order);
    for (const Solid* solid : near) {
        if (solid->Overlaps(shape)) {
            found.emplace_back(solid->collider);
        }
    }
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask layers, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    CastSphere(ray, radius, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        // A distance of 0 means that the cast starts in contact, which is how such colliders are
        // skipped. On a tie the first one reported stays.
        if (hit.distance > 0 && (!nearest || hit.distance < nearest->distance)) {
            nearest = hit;
        }
    });
    return nearest;
}

void Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                            HitList& hits, Triggers triggers) {
    hits.clear();
    CastSphere(ray, radius, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        // Each hit goes in behind those at the same distance, so the list is sorted at every step:
        // 2 added to {2, 5} lands at index 1.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    });
}

void Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, ColliderList& found) {
    FindOverlaps(Convex::Sphere(center, radius), layers, found);
}

void Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask layers,
                         ColliderList& found) {
    FindOverlaps(Convex::Box(center, halfExtents, rotation), layers, found);
}

ColliderList Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    ColliderList found;
    OverlapSphere(center, radius, layers, found);
    return found;
}

ColliderList Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                 LayerMask layers) {
    ColliderList found;
    OverlapBox(center, halfExtents, rotation, layers, found);
    return found;
}

void Physics::IgnoreLayerCollision(std::string_view first, std::string_view second, bool ignore) {
    Service<PhysicsWorld>().SetLayersMeet(Layers::Index(first), Layers::Index(second), !ignore);
}

bool Physics::LayersCollide(int first, int second) {
    return Service<PhysicsWorld>().LayersMeeting(first).Contains(second);
}

} // namespace engine

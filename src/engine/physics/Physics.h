#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

using HitList = std::vector<RaycastHit>;

enum class Triggers { Ignore, Include };

/// Questions about the scene's colliders as they are at this very moment, and the table of which
/// layers meet. Queries go by their mask alone, and ignore that table.
///
/// The forms that take a list replace its contents, and allocate nothing once it has grown. A
/// direction may have any length; a distance may be infinite.
class Physics {
public:
    static constexpr Vector3 gravity{0, -9.81f, 0};

    /// The nearest hit. Both skip colliders that they start inside.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Ignore);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                                LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Ignore);

    /// A hit for each collider, nearest first. Those that it starts inside have distance 0.
    static void SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                              HitList& hits, Triggers triggers = Triggers::Ignore);

    /// Overlaps include triggers, and list colliders in the order they were enabled.
    static void OverlapSphere(Vector3 center, float radius, LayerMask layers, ColliderList& found);
    static void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                           LayerMask layers, ColliderList& found);

    static ColliderList OverlapSphere(Vector3 center, float radius,
                                      LayerMask layers = LayerMask::All());
    static ColliderList OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                   LayerMask layers = LayerMask::All());

    /// Every layer meets every other until told otherwise. Throws for an unknown name.
    static void IgnoreLayerCollision(std::string_view first, std::string_view second,
                                     bool ignore = true);
    static bool LayersCollide(int first, int second);
};

} // namespace engine

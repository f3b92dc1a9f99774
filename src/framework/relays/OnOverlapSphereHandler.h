#pragma once

#include "engine/physics/Physics.h"
#include "framework/relays/QueryPace.h"
#include "framework/relays/QueryResults.h"

namespace Nerith::Core {

/// Keeps telling its listeners which colliders are inside a sphere.
class OnOverlapSphereHandler final : public Component {
public:
    static void Describe(Type<OnOverlapSphereHandler>& type);

    float radius = 0; ///< It does not grow with the node.
    Vector3 offset;
    LayerMask layers;
    float sphereCastRefreshRate =
        0;                    ///< The least seconds between queries; 0 for every physics step.
    bool useNonAlloc = false; ///< Hands out `maxCapacity` entries, some of them stale or empty.
    bool returnNull = false;  ///< Also reports finding nothing, as an empty list.
    int maxCapacity = 0;

    Event<const ColliderList&> onOverlapSphere;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    QueryPace _pace;
    QueryResults<Ref<Collider>> _results;
};

} // namespace Nerith::Core

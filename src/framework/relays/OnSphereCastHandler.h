#pragma once

#include "engine/physics/Physics.h"
#include "framework/relays/QueryPace.h"
#include "framework/relays/QueryResults.h"

namespace Nerith::Core {

/// Keeps telling its listeners what a sphere sent out from its node would hit, nearest first.
class OnSphereCastHandler final : public Component {
public:
    static void Describe(Type<OnSphereCastHandler>& type);

    float radius = 0;
    float distance = 0;
    Vector3 offset;
    Vector3 direction = axis::forward; ///< It turns with the node.
    LayerMask layers;
    float sphereCastRefreshRate =
        0;                    ///< The least seconds between queries; 0 for every physics step.
    bool useNonAlloc = false; ///< Hands out `maxCapacity` entries, some of them stale or empty.
    bool returnNull = false;  ///< Also reports finding nothing, as an empty list.
    int maxCapacity = 0;

    Event<const HitList&> onSphereCast;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    QueryPace _pace;
    QueryResults<RaycastHit> _results;
};

} // namespace Nerith::Core

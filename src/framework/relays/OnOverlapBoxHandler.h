#pragma once

#include "engine/physics/Physics.h"
#include "framework/relays/QueryPace.h"
#include "framework/relays/QueryResults.h"

namespace Nerith::Core {

/// Keeps telling its listeners which colliders are inside a box, as long as any are.
class OnOverlapBoxHandler final : public Component {
public:
    static void Describe(Type<OnOverlapBoxHandler>& type);

    /// Centred on the box, but neither turned nor stretched with the node.
    Bounds GetBounds() const;

    Vector3 boundsSize; ///< It stretches with the node.
    Vector3 boundsOffset;
    LayerMask layers;
    float boxCastRefreshRate = 0; ///< The least seconds between queries; 0 for every physics step.
    bool useNonAlloc = false;     ///< Hands out `maxCapacity` entries, some of them stale or empty.
    int maxCapacity = 0;

    Event<const ColliderList&> onOverlapBox;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    QueryPace _pace;
    QueryResults<Ref<Collider>> _results;
};

} // namespace Nerith::Core

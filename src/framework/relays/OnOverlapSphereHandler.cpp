#include "framework/relays/OnOverlapSphereHandler.h"

namespace Nerith::Core {

SKERRY_REGISTER(OnOverlapSphereHandler);

void OnOverlapSphereHandler::Describe(Type<OnOverlapSphereHandler>& type) {
    type.Field("radius", &OnOverlapSphereHandler::radius);
    type.Field("offset", &OnOverlapSphereHandler::offset);
    type.Field("layers", &OnOverlapSphereHandler::layers);
    type.Field("sphereCastRefreshRate", &OnOverlapSphereHandler::sphereCastRefreshRate);
    type.Field("useNonAlloc", &OnOverlapSphereHandler::useNonAlloc);
    type.Field("returnNull", &OnOverlapSphereHandler::returnNull);
    type.Field("maxCapacity", &OnOverlapSphereHandler::maxCapacity);
    type.Field("onOverlapSphere", &OnOverlapSphereHandler::onOverlapSphere);
}

void OnOverlapSphereHandler::OnCreate() {
    _results.SetCapacity(maxCapacity);
}

void OnOverlapSphereHandler::OnPhysicsStep() {
    if (!_pace.Allows(sphereCastRefreshRate) || !onOverlapSphere.HasListeners()) {
        return;
    }

    Physics::OverlapSphere(GetNode()->TransformPoint(offset), radius, layers, _results.found);

    const ColliderList& found = _results.Deliver(useNonAlloc);
    if (!found.empty() || returnNull) {
        onOverlapSphere(found);
    }
}

} // namespace Nerith::Core

#include "framework/relays/OnSphereCastHandler.h"

namespace Nerith::Core {

SKERRY_REGISTER(OnSphereCastHandler);

void OnSphereCastHandler::Describe(Type<OnSphereCastHandler>& type) {
    type.Field("radius", &OnSphereCastHandler::radius);
    type.Field("distance", &OnSphereCastHandler::distance);
    type.Field("offset", &OnSphereCastHandler::offset);
    type.Field("direction", &OnSphereCastHandler::direction);
    type.Field("layers", &OnSphereCastHandler::layers);
    type.Field("sphereCastRefreshRate", &OnSphereCastHandler::sphereCastRefreshRate);
    type.Field("useNonAlloc", &OnSphereCastHandler::useNonAlloc);
    type.Field("returnNull", &OnSphereCastHandler::returnNull);
    type.Field("maxCapacity", &OnSphereCastHandler::maxCapacity);
    type.Field("onSphereCast", &OnSphereCastHandler::onSphereCast);
}

void OnSphereCastHandler::OnCreate() {
    _results.SetCapacity(maxCapacity);
}

void OnSphereCastHandler::OnPhysicsStep() {
    if (!_pace.Allows(sphereCastRefreshRate) || !onSphereCast.HasListeners()) {
        return;
    }

    const Ray ray{GetNode()->TransformPoint(offset), GetNode()->TransformDirection(direction)};
    Physics::SphereCastAll(ray, radius, distance, layers, _results.found);

    const HitList& found = _results.Deliver(useNonAlloc);
    if (!found.empty() || returnNull) {
        onSphereCast(found);
    }
}

} // namespace Nerith::Core

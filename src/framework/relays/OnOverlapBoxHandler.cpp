#include "framework/relays/OnOverlapBoxHandler.h"

namespace Nerith::Core {

SKERRY_REGISTER(OnOverlapBoxHandler);

void OnOverlapBoxHandler::Describe(Type<OnOverlapBoxHandler>& type) {
    type.Field("boundsSize", &OnOverlapBoxHandler::boundsSize);
    type.Field("boundsOffset", &OnOverlapBoxHandler::boundsOffset);
    type.Field("layers", &OnOverlapBoxHandler::layers);
    type.Field("boxCastRefreshRate", &OnOverlapBoxHandler::boxCastRefreshRate);
    type.Field("useNonAlloc", &OnOverlapBoxHandler::useNonAlloc);
    type.Field("maxCapacity", &OnOverlapBoxHandler::maxCapacity);
    type.Field("onOverlapBox", &OnOverlapBoxHandler::onOverlapBox);
}

Bounds OnOverlapBoxHandler::GetBounds() const {
    return {GetNode()->TransformPoint(boundsOffset), boundsSize};
}

void OnOverlapBoxHandler::OnCreate() {
    _results.SetCapacity(maxCapacity);
}

void OnOverlapBoxHandler::OnPhysicsStep() {
    if (!_pace.Allows(boxCastRefreshRate) || !onOverlapBox.HasListeners()) {
        return;
    }

    const Node& node = *GetNode();
    Physics::OverlapBox(node.TransformPoint(boundsOffset), boundsSize * node.WorldScale() / 2.0f,
                        node.Rotation(), layers, _results.found);

    const ColliderList& found = _results.Deliver(useNonAlloc);
    if (!found.empty()) {
        onOverlapBox(found);
    }
}

} // namespace Nerith::Core

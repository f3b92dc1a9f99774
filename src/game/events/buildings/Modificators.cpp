/*
 * Answers two yes-or-no questions about a candidate building, the one at controllerID in the pass
 * data: whether the main camera has it in its frustum, and whether another building near it is in
 * the state in question.
 */
#include "game/events/buildings/Modificators.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"

namespace game {

SKERRY_REGISTER(VisionModificator);
SKERRY_REGISTER(NeighborModificator);

void VisionModificator::Describe(Type<VisionModificator>& type) {
    type.Base<Modificator>();
}

bool VisionModificator::IsConditionPassed(const PassData& data) const {
    return Utilities::IsInFrustum(data.controllers[data.controllerID]->Position(),
                                  CameraHandler::MainCamera());
}

void NeighborModificator::Describe(Type<NeighborModificator>& type) {
    type.Base<Modificator>();
    type.Field("maxDistance", &NeighborModificator::maxDistance);
}

bool NeighborModificator::IsConditionPassed(const PassData& data) const {
    const Ref<BuildingEventHolder> candidate = data.controllers[data.controllerID];
    return std::ranges::any_of(data.controllers, [&](const Ref<BuildingEventHolder>& other) {
        // The candidate is left out because its distance to itself is 0. The comparison is strict,
        // so a maxDistance of 0 matches nothing.
        return other != candidate && other->IsIn(data.state) &&
               glm::distance(other->Position(), candidate->Position()) < maxDistance;
    });
}

} // namespace game

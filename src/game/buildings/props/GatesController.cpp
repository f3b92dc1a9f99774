/*
 * Turns each listed door to its open or closed angle over one shared duration, and ignores a
 * request for the state the gates already have.
 */
#include "game/buildings/props/GatesController.h"

namespace game {

void GatesController::GateDoor::Describe(Type<GateDoor>& type) {
    type.Field("gate", &GateDoor::gate).Required();
    type.Field("openedEulerAngle", &GateDoor::openedEulerAngle);
    type.Field("closedEulerAngle", &GateDoor::closedEulerAngle);
}

void GatesController::Describe(Type<GatesController>& type) {
    type.Field("animationTime", &GatesController::animationTime);
    type.Field("doors", &GatesController::doors);
}

void GatesController::Swing(bool open) {
    // Stores the new state and compares the old one in a single step. As isOpened starts false, a
    // first CloseGates moves nothing.
    if (std::exchange(isOpened, open) == open) {
        return;
    }

    for (const GateDoor& door : doors) {
        const Quaternion rotation = FromEuler(open ? door.openedEulerAngle : door.closedEulerAngle);
        tween::LocalRotate(door.gate, rotation, animationTime).SetEase(tween::Ease::InOutSine);
    }
}

} // namespace game

/*
 * Splits a car's work between two steps: velocity and animation every frame, pushing and rotation
 * every physics step. Both use the direction last given to the movement module.
 */
#include "game/vehicles/cars/CarBase.h"

namespace game {
namespace {

constexpr float leastPushingDirection = 0.1f;

} // namespace

SKERRY_REGISTER(CarBase);

void CarBase::Describe(Type<CarBase>& type) {
    type.Field("_movementModule", &CarBase::_movementModule).Required();
    type.Field("_animation", &CarBase::_animation).Required();
    type.Field("_puashAI", &CarBase::_puashAI);
}

void CarBase::OnFrame() {
    _movementModule->UpdateMovement();
    _animation->UpdateAnimation(_movementModule->MoveDirection());
}

void CarBase::OnPhysicsStep() {
    PushWhileMoving();
    _movementModule->UpdateRotation();
}

void CarBase::PushWhileMoving() const {
    // A direction of length 0.1 or less can still drive the car, but pushes nothing.
    if (_puashAI && glm::length(_movementModule->MoveDirection()) > leastPushingDirection) {
        _puashAI->PushAI();
    }
}

} // namespace game

/*
 * Gives each rigidbody found in a sphere centred one unit ahead of the vehicle a kick forward and
 * toward the side it already stands on.
 */
#include "game/vehicles/cars/PushInFront.h"

namespace game {

SKERRY_REGISTER(PushInFront);

void PushInFront::Describe(Type<PushInFront>& type) {
    type.Field("_pushMask", &PushInFront::_pushMask);
    type.Field("_pushDistance", &PushInFront::_pushDistance);
    type.Field("_pushForce", &PushInFront::_pushForce);
}

void PushInFront::PushAI() {
    const Node& vehicle = *GetNode();
    Physics::OverlapSphere(Position() + vehicle.Forward(), _pushDistance, _pushMask, _inTheWay);

    for (const Ref<Collider>& collider : _inTheWay) {
        if (const Ref<Rigidbody> body = collider->AttachedBody()) {
            const bool isOnRight = vehicle.InverseTransformPoint(body->Position()).x > 0;
            const Vector3 aside = isOnRight ? vehicle.Right() : -vehicle.Right();
            // The two directions add up to a length of about 1.41, so a force of 4 changes the
            // speed by about 5.7, whatever the body's mass.
            body->AddForce((vehicle.Forward() + aside) * _pushForce, ForceMode::VelocityChange);
        }
    }
}

} // namespace game

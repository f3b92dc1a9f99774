#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace game {

/// Shoves whoever stands in front of a vehicle forward and to the nearer side.
class PushInFront final : public Component {
public:
    static void Describe(Type<PushInFront>& type);

    void PushAI();

private:
    LayerMask _pushMask;
    float _pushDistance = 0.9f;
    float _pushForce = 4;

    ColliderList _inTheWay;
};

} // namespace game

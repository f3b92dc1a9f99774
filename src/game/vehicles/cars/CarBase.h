#pragma once

#include "game/vehicles/cars/CarMovementModule.h"
#include "game/vehicles/cars/CarWheelsAndShakeAnimation.h"
#include "game/vehicles/cars/PushInFront.h"

namespace game {

/// A road vehicle. It goes where its movement module is steered: it drives and shows that every
/// frame, and turns and clears its way in the physics step. Subclasses decide where to.
class CarBase : public Component {
public:
    static void Describe(Type<CarBase>& type);

    Ref<CarMovementModule> movementModule() const { return _movementModule; }

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Does nothing while it stands, or when it has no pusher.
    void PushWhileMoving() const;

    Ref<CarMovementModule> _movementModule;
    Ref<CarWheelsAndShakeAnimation> _animation;
    Ref<PushInFront> _puashAI;
};

} // namespace game

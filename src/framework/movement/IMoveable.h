#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

enum class MovementState { idle, running, stunned };

class ISpeed {
public:
    virtual ~ISpeed() = default;

    virtual float CurrentSpeed() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float SpeedFactor() const = 0;
    virtual void SetSpeed(float speed) = 0;

    Event<float> onSpeedChanged;
};

class IMovementState {
public:
    virtual ~IMovementState() = default;

    virtual void SetMovementState(MovementState movementState) = 0;
    virtual MovementState GetMovementState() const = 0;

    Event<MovementState> onMovementStateChanged;
};

class IMovementDirection {
public:
    virtual ~IMovementDirection() = default;

    /// Its length is the share of the speed that is used.
    virtual Vector3 MoveDirection() const = 0;
    virtual Vector3 GetDesiredVelocity() const = 0;
    virtual void SetMoveDirection(Vector3 moveDirection) = 0;
};

class IPosition {
public:
    virtual ~IPosition() = default;

    virtual void SetPosition(Vector3 position) = 0;
    virtual Vector3 GetPosition() const = 0;
};

/// Anything that a driver can steer, on legs or on wheels. Drivers never touch its rigid body.
class IMoveable : public ISpeed,
                  public IMovementState,
                  public IMovementDirection,
                  public IPosition {};

} // namespace Nerith::Core

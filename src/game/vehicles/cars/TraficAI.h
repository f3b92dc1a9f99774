#pragma once

#include "game/vehicles/cars/CarBase.h"
#include "game/vehicles/roads/TraficController.h"

namespace game {

/// A car's driver. It follows the roads to a place, and waits while the player, or a vehicle that
/// is going the same way, is just ahead. A drive begins when its path has been found, and replaces
/// the one before it.
class TraficAI final : public Component {
public:
    struct PathData {
        /// Not for a drive that is stopped or replaced, nor when there is no way.
        Callback<> onPathEnd;
    };

    static void Describe(Type<TraficAI>& type);

    /// Stops on the road, pulling over by `lastPointOffset`.
    void MoveToClosestPointOnRoad(Vector3 point, float lastPointOffset, PathData pathData);

    /// Leaves the road at the end, straight for the point.
    void MoveToPoint(Vector3 point, PathData pathData);

    /// The car keeps its direction.
    void StopCurrentPath() { StopAllRoutines(); }

    /// Takes what a query ahead of the car found.
    void CheckVehicle(const HitList& hits);

    void DebugMove() { MoveToClosestPointOnRoad(_targetPointDebug->Position(), 0, {}); }

private:
    struct MoveOnPathData {
        Vector3 targetPoint;
        float lastPointOffset = 0;
        bool moveToLastPoint = false;
        PathData pathData;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    void RequestDrive(MoveOnPathData drive);
    Routine Drive(MoveOnPathData drive);
    Routine FollowLanes(float lastPointOffset);
    Routine LeaveRoadFor(Vector3 point);

    void SteerToward(Vector3 point) const;
    void Brake() const { _car->movementModule()->SetMoveDirection({}); }
    bool IsNear(Vector3 point) const;

    Ref<CarBase> _car;

    /// It must be more than any `lastPointOffset`, and about the radius of the car's tightest turn.
    float _passSegmnentDistance = 1.5f;
    Ref<Node> _targetPointDebug;
    Ref<Collider> _collider;

    Ref<TraficController> _traficController;

    /// The way being driven. It keeps its room from drive to drive.
    TraficSegment::List _path;
    LayerMask _playerLayer;
    bool _vehicleAhead = false;
    bool _playerAhead = false;
};

} // namespace game

/*
 * Drives a car along a list of road segments by setting its move direction frame after frame.
 * RequestDrive asks the controller for a path, and the callback it leaves there starts Drive,
 * which follows the lanes, may leave the road for the exact point, then brakes and reports the
 * end. Two flags, refreshed by the physics step and by CheckVehicle, are read by FollowLanes on
 * each frame to hold the car back.
 */
#include "game/vehicles/cars/TraficAI.h"

namespace game {
namespace {

constexpr float playerCheckRadius = 1;
constexpr float playerCheckDistance = 2;
constexpr float sameHeadingAngle = 20;

Quaternion HeadingOf(const Collider& vehicle) {
    // A collider may sit on a child node that is turned otherwise, so the body's node is preferred
    // for the heading.
    const Ref<Rigidbody> body = vehicle.AttachedBody();
    return (body ? body->GetNode() : vehicle.GetNode())->Rotation();
}

} // namespace

SKERRY_REGISTER(TraficAI);

void TraficAI::Describe(Type<TraficAI>& type) {
    type.Field("_car", &TraficAI::_car).Required();
    type.Field("_passSegmnentDistance", &TraficAI::_passSegmnentDistance);
    type.Field("_targetPointDebug", &TraficAI::_targetPointDebug);
    type.Field("_collider", &TraficAI::_collider);
    type.Operation("CheckVehicle", &TraficAI::CheckVehicle);
    type.Operation("DebugMove", &TraficAI::DebugMove);
}

void TraficAI::OnCreate() {
    _traficController = DiNodeExternal::Get<TraficController>();
    _playerLayer = LayerMask::Of({"Player"});
}

void TraficAI::OnPhysicsStep() {
    // Starting one unit up lets the sphere of radius 1 reach down just to the height of the car's
    // origin on level ground, instead of sweeping below it.
    const Ray ahead{Position() + axis::up, GetNode()->Forward()};
    _playerAhead = Physics::SphereCast(ahead, playerCheckRadius, playerCheckDistance, _playerLayer)
                       .has_value();
}

void TraficAI::CheckVehicle(const HitList& hits) {
    // The query may report the car's own collider, so the first hit on something else is the one
    // judged.
    const auto other = std::ranges::find_if(
        hits, [this](const RaycastHit& hit) { return hit.collider != _collider; });
    // An empty list clears the flag. So does a vehicle that is crossing at 90 degrees or oncoming
    // at 180, as both are beyond the 20 degree limit.
    _vehicleAhead = other != hits.end() && other->collider &&
                    Angle(HeadingOf(*other->collider), GetNode()->Rotation()) < sameHeadingAngle;
}

void TraficAI::MoveToClosestPointOnRoad(Vector3 point, float lastPointOffset, PathData pathData) {
    RequestDrive({point, lastPointOffset, false, std::move(pathData)});
}

void TraficAI::MoveToPoint(Vector3 point, PathData pathData) {
    RequestDrive({point, 0, true, std::move(pathData)});
}

void TraficAI::RequestDrive(MoveOnPathData drive) {
    const auto search = _traficController->SearchPathToPoint(_car->Position(), drive.targetPoint);
    const auto setOff = [this, drive = std::move(drive)](std::span<const TraficSegment> path) {
        // The old drive must stop before _path changes, because FollowLanes walks that same list
        // by index. The segments are copied because the span points into memory that belongs to
        // the search.
        StopCurrentPath();
        _path.assign(path.begin(), path.end());
        Start(Drive(drive));
    };
    search->onSearchComplete = {this, setOff};
}

Routine TraficAI::Drive(MoveOnPathData drive) {
    // The controller gives a single segment when the start and the target share a segment end, so
    // there is nothing to follow and the drive ends at once.
    if (_path.size() > 1) {
        co_await FollowLanes(drive.lastPointOffset);
        if (drive.moveToLastPoint) {
            co_await LeaveRoadFor(drive.targetPoint);
        }
    }

    // Also after a path of one segment, which may have replaced a drive at full speed.
    Brake();
    drive.pathData.onPathEnd();
}

Routine TraficAI::FollowLanes(float lastPointOffset) {
    const TraficSegment::List& path = _path;
    for (std::size_t next = 0; next < path.size();) {
        if (_vehicleAhead || _playerAhead) {
            Brake();
        } else {
            const TraficSegment& segment = path[next];
            const float offset = next + 1 == path.size() ? lastPointOffset : 0;
            SteerToward(segment.middle() + offset * RightHandOf(segment.direction()));
            // Nearness is measured to the middle itself, not to the offset point steered for. With
            // an offset of 1, a car that reaches its point is 1 from the middle, within the
            // default 1.5, and so passes; an offset of 2 would leave it short.
            next += IsNear(segment.middle()) ? 1 : 0;
        }
        co_await NextFrame();
    }
}

Routine TraficAI::LeaveRoadFor(Vector3 point) {
    for (bool isThere = false; !isThere;) {
        SteerToward(point);
        isThere = IsNear(point);
        co_await NextFrame();
    }
}

void TraficAI::SteerToward(Vector3 point) const {
    _car->movementModule()->SetMoveDirection(Normalized(point - _car->Position()));
}

bool TraficAI::IsNear(Vector3 point) const {
    return glm::distance(_car->Position(), point) < _passSegmnentDistance;
}

} // namespace game

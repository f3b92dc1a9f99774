/*
 * Corrects a steered body in two passes per frame. The frame pass looks for mesh around the body
 * and, if there is none close by, moves it to the nearest point. The after-frame pass leaves the
 * position alone and rewrites the move direction towards mesh lying ahead. Each pass has its own
 * switch, and both do nothing without a moveable.
 */
#include "framework/movement/KeepOnNavmeshModule.h"

namespace Nerith::Core {

SKERRY_REGISTER(KeepOnNavmeshModule);

void KeepOnNavmeshModule::Describe(Type<KeepOnNavmeshModule>& type) {
    type.Field("_moveable", &KeepOnNavmeshModule::_moveable);
    type.Field("NavMeshMask", &KeepOnNavmeshModule::NavMeshMask);
    type.Field("keepOnNavmesh", &KeepOnNavmeshModule::keepOnNavmesh);
    type.Field("movingHoldDistance", &KeepOnNavmeshModule::movingHoldDistance);
    type.Field("stationaryHoldDistance", &KeepOnNavmeshModule::stationaryHoldDistance);
    type.Field("sampleMoveDirectionOnNavmesh", &KeepOnNavmeshModule::sampleMoveDirectionOnNavmesh);
    type.Field("checkNavmeshDistance", &KeepOnNavmeshModule::checkNavmeshDistance);
    type.Field("checkNavmeshRadius", &KeepOnNavmeshModule::checkNavmeshRadius);
}

Vector3 KeepOnNavmeshModule::GetMovementDirectionOnNamesh(Vector3 targetDirection) const {
    const Vector3 position = _moveable->GetPosition();
    const std::optional<Vector3> ahead = NavMesh::SamplePosition(
        position + targetDirection * checkNavmeshDistance, checkNavmeshRadius, NavMeshMask);
    return ahead ? Normalized(*ahead - position) : Vector3();
}

void KeepOnNavmeshModule::OnFrame() {
    if (keepOnNavmesh == KeepOnNavmeshMode::None || !_moveable) {
        return;
    }

    if (_moveable->GetMovementState() == MovementState::running) {
        Hold(movingHoldDistance);
    } else if (keepOnNavmesh == KeepOnNavmeshMode::everytime) {
        Hold(stationaryHoldDistance);
    }
}

void KeepOnNavmeshModule::OnAfterFrame() {
    constexpr float slowestSteered = 0.05f;
    if (!sampleMoveDirectionOnNavmesh || !_moveable) {
        return;
    }

    const Vector3 velocity = _moveable->GetDesiredVelocity();
    // At or below this speed the direction stays as it was, which also avoids normalizing a vector
    // close to zero.
    if (glm::length(velocity) > slowestSteered) {
        const Vector3 direction = GetMovementDirectionOnNamesh(Normalized(velocity));
        const float strength = glm::length(_moveable->MoveDirection());
        // The sampled direction has length 1 or 0, so the old length is multiplied back in: a body
        // steered at 0.5 stays at 0.5 along the new heading.
        _moveable->SetMoveDirection(ClampLength(direction * strength, 1));
    }
}

void KeepOnNavmeshModule::Hold(float distance) {
    constexpr double checkInterval = 0.02;
    constexpr float furthestRescue = 10;
    if (Time::PreciseNow() <= holdOnNavmeshDelay) {
        return;
    }
    // Set before the lookups, so a body that needs no correction also waits 0.02 seconds for its
    // next check.
    holdOnNavmeshDelay = Time::PreciseNow() + checkInterval;

    const Vector3 position = _moveable->GetPosition();
    if (NavMesh::SamplePosition(position, distance, NavMeshMask)) {
        return;
    }
    // With a hold distance of 0.5, a body 0.3 off the mesh was left alone above, one 2 off is
    // moved here, and one 12 off stays where it is.
    if (const auto nearest = NavMesh::SamplePosition(position, furthestRescue, NavMeshMask)) {
        _moveable->SetPosition(*nearest);
    }
}

} // namespace Nerith::Core

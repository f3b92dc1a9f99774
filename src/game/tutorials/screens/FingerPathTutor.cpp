/*
 * Turns world positions into canvas points and loops a finger along a smooth curve through them at
 * constant speed. The points are converted once per call, so the path doesn't follow later camera
 * movement.
 */
#include "game/tutorials/screens/FingerPathTutor.h"

#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"

namespace game {

SKERRY_REGISTER(FingerPathTutor);

void FingerPathTutor::Describe(Type<FingerPathTutor>& type) {
    type.Base<TutorScreen>();
    type.Field("pathCursor", &FingerPathTutor::pathCursor).Required();
}

void FingerPathTutor::ShowFingerPath(std::vector<Vector3>& worldPositions, Callback<> onUpdate,
                                     Callback<> onStepComplete) {
    constexpr float unitsPerSecond = 150;
    if (worldPositions.empty()) {
        return;
    }
    Show();

    const CameraHandler& cameras = *CameraHandler::instance;
    // The caller's own vector is overwritten, so each call needs fresh world positions.
    for (Vector3& position : worldPositions) {
        position = {Utilities::WorldToCanvasPoint(manager()->mainCanvas, position,
                                                  cameras.mainCamera, cameras.uiCamera),
                    0};
    }

    pathCursor->SetLocalPosition(worldPositions.front());
    // Being speed-based, the number is a speed and not a duration: a path of 300 units takes 2
    // seconds.
    tween::LocalPath(pathCursor, worldPositions, unitsPerSecond, tween::PathType::CatmullRom)
        .SetSpeedBased()
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless)
        .OnUpdate(std::move(onUpdate))
        .OnLoop(std::move(onStepComplete));
}

} // namespace game

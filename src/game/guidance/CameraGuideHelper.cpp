/*
 * Moves the camera to places worth seeing and brings it back to the player. Each move begins with
 * TakeCamera, which may refuse, then travels, and ends in a scheduled ReleaseCamera. The calls
 * return at once, while tweens carry the move on. The running flag, the input switch and the
 * camera follower are shared state, set on taking and put back on release.
 */
#include "game/guidance/CameraGuideHelper.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/config/Settings.h"
#include "framework/input/UserInput.h"
#include "framework/user/User.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/Player_Guide.h"
#include "game/screens/ScreenTurns.h"

namespace game {
namespace {

constexpr float cameraTravelSeconds = 1;
constexpr float secondsAtCentre = 2;

Ref<TransformFollower> GuideFollower() {
    return CameraHandler::instance->mainCameraFollower;
}

/// False when tutorials are off, and nothing was taken.
bool TakeCamera() {
    if (Settings::GetSettings()->disableTutorials) {
        return false;
    }

    CameraGuideHelper::isRunning = true;
    PlayerBehaviour::Get()->host->movementModule->SetMoveDirection({});
    User::GetInput()->inputEnabled = false;
    GuideFollower()->SetEnabled(false);
    return true;
}

// Undoes the three switches made in TakeCamera. A path that takes the camera has to end here, or
// the player's input stays off.
void ReleaseCamera() {
    CameraGuideHelper::isRunning = false;
    User::GetInput()->inputEnabled = true;
    GuideFollower()->SetEnabled(true);
}

void TravelTo(Ref<Node> target) {
    GuideFollower()->SetTarget(target);
    GuideFollower()->ForceUpdateAnimated(cameraTravelSeconds, tween::Ease::OutSine);
}

void TravelToPlayer() {
    TravelTo(Player::GetInstance()->GetNode());
}

// The delay counts from the call, so it includes the trip out. With a delay of 2, about one second
// goes on travel and one on the view; then the trip back starts, and control returns a second
// later, when it is over.
void ReturnAfter(float delay) {
    const auto comeBack = [] {
        TravelToPlayer();
        tween::AfterRealTime(cameraTravelSeconds, {GuideFollower(), ReleaseCamera});
    };
    tween::After(delay, {GuideFollower(), comeBack});
}

} // namespace

bool CameraGuideHelper::isCameraLocked() {
    return !ScreenTurns::MayShow(Turn::Delivery);
}

void CameraGuideHelper::PointArrowAt(Ref<Building> building) {
    if (const Ref<PlayerBehaviour> player = PlayerBehaviour::Get()) {
        player->playerGuide()->SetPlayerBuildingTarget(building);
    }
}

void CameraGuideHelper::FocusOnTarget(Ref<Node> target, bool returnCamera, float delay) {
    if (!TakeCamera()) {
        return;
    }

    TravelTo(target);
    ReturnAfter(delay);
    // Only the flag is cleared early. Input and the follower stay off until the release that
    // ReturnAfter has scheduled.
    if (!returnCamera) {
        isRunning = false;
        GuideFollower()->SetTarget(Player::GetInstance()->GetNode());
    }
}

void CameraGuideHelper::FocusOnBuilding(Ref<Building> building, float delay) {
    if (TakeCamera()) {
        PointArrowAt(building);
        TravelTo(building->GetNode());
        ReturnAfter(delay);
    }
}

void CameraGuideHelper::FocusOnBuilding(const std::vector<Ref<Building>>& buildings) {
    // The empty test comes first, so an empty list neither takes the camera nor reaches front().
    if (buildings.empty() || !TakeCamera()) {
        return;
    }

    Vector3 centre;
    for (const Ref<Building>& building : buildings) {
        centre += building->Position() / static_cast<float>(buildings.size());
    }

    PointArrowAt(buildings.front());
    tween::Move(CameraHandler::MainCamera()->GetNode(), centre + GuideFollower()->positionOffset,
                cameraTravelSeconds)
        .SetEase(tween::Ease::OutSine);
    ReturnAfter(secondsAtCentre);
}

void CameraGuideHelper::ChainFocusBuildings(const std::vector<Ref<Building>>& buildings) {
    // The setting is tested here too, because the arrow is turned before ChainFocus gets to its
    // own test.
    if (buildings.empty() || Settings::GetSettings()->disableTutorials) {
        return;
    }

    std::vector<Ref<Node>> stops;
    stops.reserve(buildings.size());
    for (const Ref<Building>& building : buildings) {
        stops.emplace_back(building->GetNode());
    }
    PointArrowAt(buildings.front());
    ChainFocus(stops);
}

void CameraGuideHelper::ChainFocus(const std::vector<Ref<Node>>& targets) {
    if (!TakeCamera()) {
        return;
    }

    const tween::Sequence tour = tween::MakeSequence(CameraHandler::instance);
    for (const Ref<Node>& target : targets) {
        // The target is captured by value, as the callback runs after the caller's list may be
        // gone. A stop lasts 1.2 seconds, 1 of it travel. Three targets and the way back make 4.8
        // seconds until the release.
        tour.AppendCallback({target, [target] { TravelTo(target); }})
            .AppendInterval(secondsAtEachStop);
    }
    tour.AppendCallback({GuideFollower(), TravelToPlayer})
        .AppendInterval(secondsAtEachStop)
        .AppendCallback({GuideFollower(), ReleaseCamera});
}

} // namespace game

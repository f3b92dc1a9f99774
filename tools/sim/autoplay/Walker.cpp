/*
 * Moves the player with a simulated finger on the joystick, along a path from the navigation mesh.
 * SteerToward is meant to be called frame after frame: it takes the next corner of a stored path,
 * presses or drags the finger, and lifts it on arrival. The path and the finger's state belong to
 * the instance, so a walk has to stay with one Walker. The static functions answer whether a touch
 * could move the player at all.
 */
#include "sim/autoplay/Walker.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRaycast.h"
#include "framework/camera/CameraHandler.h"
#include "framework/input/UserInput.h"
#include "framework/user/User.h"
#include "game/characters/player/PlayerBehaviour.h"

namespace sim {

using namespace game;

namespace {

/// As shares of the screen.
constexpr std::array<Vector2, 3> thumbPlaces{{{0.5f, 0.3f}, {0.2f, 0.2f}, {0.8f, 0.4f}}};
constexpr float thumbTravel = 0.06f;

constexpr float pathLifetime = 0.4f;
constexpr float cornerReach = 0.35f;

/// The first place for the thumb that no UI covers.
std::optional<Vector2> FreeThumbPlace() {
    const Vector2 screen(Screen::Size());
    for (const Vector2& place : thumbPlaces) {
        if (!UiRaycast::Top(screen * place)) {
            return screen * place;
        }
    }
    return std::nullopt;
}

} // namespace

// With every place covered it falls back to the first, so WhyNoControl can cast there and name the
// UI in the way.
Vector2 Walker::ThumbRest() {
    return FreeThumbPlace().value_or(Vector2(Screen::Size()) * thumbPlaces.front());
}

bool Walker::IsThumbCovered() {
    return !FreeThumbPlace();
}

bool Walker::HasControl() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    return player && player->GetNode()->IsActive() && User::GetInput()->inputEnabled &&
           Time::Scale() > 0 && !IsThumbCovered();
}

std::string Walker::WhyNoControl() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    if (!player || !player->GetNode()->IsActive()) {
        return "the player is not on the stage";
    }
    if (!User::GetInput()->inputEnabled) {
        return "touches are turned off";
    }
    if (Time::Scale() <= 0) {
        return "time stands still";
    }
    if (const Ref<Node> screen = UiRaycast::Top(ThumbRest())) {
        return "in the way: " + screen->Path();
    }
    return {};
}

Vector3 Walker::PlayerPosition() {
    return PlayerBehaviour::Get()->Position();
}

// A path that is only partly complete counts as no way at all.
float Walker::WayLength(Vector3 goal) {
    const NavMeshPath path = NavMesh::CalculatePath(PlayerPosition(), goal);
    if (path.status != PathStatus::Complete) {
        return infinity;
    }

    float length = 0;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += glm::distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

bool Walker::SteerToward(Vector3 goal, float reach) {
    if (glm::length(Horizontal(goal - PlayerPosition())) <= reach) {
        LiftFinger();
        return true;
    }

    PushJoystick(NextCorner(goal) - PlayerPosition());
    return false;
}

Vector3 Walker::NextCorner(Vector3 goal) {
    // The path is planned again for a new goal or once it is older than its lifetime, since the
    // player moves meanwhile. The time starts at minus infinity, so the first call plans.
    if (goal != _pathGoal || Time::Now() > _pathTime + pathLifetime) {
        NavMesh::CalculatePath(PlayerPosition(), goal, NavMesh::allAreas, _path);
        _pathGoal = goal;
        _pathTime = Time::Now();
        _corner = 0;
    }

    const auto isReached = [](Vector3 corner) {
        return glm::length(Horizontal(corner - PlayerPosition())) < cornerReach;
    };
    while (_corner < _path.corners.size() && isReached(_path.corners[_corner])) {
        ++_corner;
    }
    // Past the last corner, or with no corners at all, he heads straight for the goal.
    return _corner < _path.corners.size() ? _path.corners[_corner] : goal;
}

void Walker::PushJoystick(Vector3 direction) {
    // The first call only puts the finger down. Later calls drag it from that stored origin, so
    // the push does not add up from frame to frame.
    if (!std::exchange(_fingerIsDown, true)) {
        _touchOrigin = ThumbRest();
        Input::Press(_touchOrigin);
        return;
    }

    const float cameraYaw = CameraHandler::MainCamera()->GetNode()->EulerAngles().y;
    // The direction is turned back by the camera's yaw, so that a way leading straight from the
    // camera becomes a push up the screen. Its length is dropped: on a screen 1000 pixels high the
    // finger travels 60, however far the corner is.
    const Vector3 onScreen = FromYaw(-cameraYaw) * Normalized(Horizontal(direction));
    const float travel = static_cast<float>(Screen::Height()) * thumbTravel;
    Input::Move(_touchOrigin + Vector2(onScreen.x, onScreen.z) * travel);
}

void Walker::LiftFinger() {
    // The exchange makes a second lift do nothing, so Release follows only a press.
    if (std::exchange(_fingerIsDown, false)) {
        Input::Release();
    }
}

} // namespace sim

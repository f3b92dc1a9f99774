/*
 * Turns a player's gestures into calls on Input, and runs a frame after each change so that the
 * game sees every state in between. Whether a touch is down is kept by Input, not here, so
 * separate Hand objects can share one touch. Tap first asks ObstacleToTap, then goes through TapAt
 * to Press and Release.
 */
#include "sim/Hand.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiRaycast.h"

#include <fmt/format.h>

namespace sim {

using namespace engine;

void Hand::Press(Vector2 point) const {
    Input::Press(point);
    _step();
}

void Hand::Drag(Vector2 point, int frames) const {
    if (!Input::IsPointerHeld()) {
        throw std::runtime_error("there is no touch to drag");
    }

    const Vector2 start = Input::PointerPosition();
    // Counting from 1 makes the last step land on the point itself: 4 frames move to a quarter,
    // half, three quarters and all of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        _step();
    }
}

void Hand::Release() const {
    Input::Release();
    _step();
}

void Hand::TapAt(Vector2 point) const {
    if (Input::IsPointerHeld()) {
        Release();
    }
    Press(point);
    Release();
}

void Hand::Tap(Ref<Node> node) const {
    if (const std::string obstacle = ObstacleToTap(node); !obstacle.empty()) {
        throw std::runtime_error(fmt::format("cannot tap {}: {}", node->Path(), obstacle));
    }
    TapAt(PointOf(node));
}

void Hand::HitKey(Key key) const {
    Input::PressKey(key);
    _step();
    Input::ReleaseKey(key);
    _step();
}

void Hand::Type(std::string_view text) const {
    Input::Type(text);
    _step();
}

Vector2 Hand::PointOf(Ref<Node> node) {
    Layout::Flush();
    return UiPoints::ScreenCenter(*node->Find<RectTransform>());
}

std::string Hand::ObstacleToTap(Ref<Node> node) {
    if (!node->IsActive()) {
        return "it is not active";
    }
    // Must come before PointOf, which dereferences the RectTransform.
    if (!node->Find<RectTransform>()) {
        return "it is no part of the UI";
    }

    const Vector2 point = PointOf(node);
    if (!Rect{{}, Screen::Size()}.Contains(point)) {
        return "it is off the screen";
    }

    const Ref<Node> hit = UiRaycast::Top(point);
    if (!hit) {
        return "it takes no touches";
    }

    // A button's label stands for the button, but a panel does not stand for a button on it.
    const Ref<Node> meant = PointerDispatcher::ReceiverOf<PointerHandler>(node);
    // Both receivers may be null, and so equal; then the topmost hit must lie within the node. A
    // panel without a handler, under a button, fails as the receivers differ.
    const bool arrives = UiRaycast::TapReceiver(point) == meant && (meant || hit->IsWithin(*node));
    return arrives ? "" : fmt::format("{} would take the touch", hit->Path());
}

} // namespace sim

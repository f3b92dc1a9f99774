/*
 * After each frame, puts the node back at its owner's place, measures there what it shows on the
 * screen, and lets `_steady` say how far to shift and shrink it. The result is written to the node
 * and remembered in `_placed`, by which the next frame tells its own move from one by the owner.
 */
#include "framework/widgets/StayInSight.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ScreenBox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/screens/HudArea.h"

namespace Nerith::Core {
namespace {

/// Fainter than this, nothing is read, and nothing needs room.
constexpr float leastAlpha = 0.05f;

/// Less than this, a move is not worth making.
constexpr float leastPixels = 0.5f;

/// How fast it glides aside and back, in pixels a second: a few pixels a frame at most.
constexpr float glideSpeed = 420;

} // namespace

SKERRY_REGISTER(StayInSight);

void StayInSight::Describe(Type<StayInSight>& type) {
    type.Priority(priority);
}

void StayInSight::OnAfterFrame() {
    // Measuring has to start from home; otherwise the last frame's shift would count as part of
    // the place.
    GoHome();
    const Ref<Canvas> canvas = Find<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    const Vector3 anchor = camera ? camera->WorldToScreenPoint(Position()) : Vector3();
    // Without a camera the anchor is zero, so this test also guards the use of `camera`.
    const std::optional<Rect> shown = anchor.z > 0 ? Shown(*camera) : std::nullopt;
    if (!shown || !HudArea::IsOnScreen(*shown)) {
        _steady.Lose();
        return;
    }

    const SteadyPlace::Placed placed =
        _steady.Place(*shown, Vector2(anchor), glideSpeed * Time::RealDelta());
    if (placed.scale == 1 && glm::length(placed.way) < leastPixels) {
        return;
    }
    const Ref<Node> node = GetNode();
    node->SetLocalScale(_home.scale * placed.scale);
    // Keeping the anchor's depth moves it across the screen only, neither nearer nor further.
    node->SetPosition(camera->ScreenToWorldPoint(Vector3(Vector2(anchor) + placed.way, anchor.z)));
    // Read back from the node, not taken from the values just set, because `GoHome` compares for
    // exact equality.
    _placed = Place{node->LocalPosition(), node->LocalScale()};
}

Vector3 StayInSight::Home() const {
    const Ref<Node> parent = GetNode()->Parent();
    if (!_placed) {
        return Position();
    }
    // Home is kept in the parent's space, so it follows a parent that moves.
    return parent ? parent->TransformPoint(_home.position) : _home.position;
}

void StayInSight::GoHome() {
    const Ref<Node> node = GetNode();
    const Place now{node->LocalPosition(), node->LocalScale()};
    // Still exactly where it was put means that the owner has not touched it, and the old home
    // holds. Any other position or scale is the owner's, and becomes the new home.
    if (_placed && now == *_placed) {
        node->SetLocalPosition(_home.position);
        node->SetLocalScale(_home.scale);
    } else {
        _home = now;
    }
    _placed.reset();
}

std::optional<Rect> StayInSight::Shown(const Camera& camera) const {
    ScreenBox box(camera);
    GetNode()->FindAllInChildren(_graphics);
    for (const Ref<Graphic>& graphic : _graphics) {
        if (FadeGroup::SeenAlpha(*graphic->GetNode(), graphic->color.a) <= leastAlpha) {
            continue;
        }
        for (const Vector3& corner : graphic->GetRect()->WorldCorners()) {
            box.Add(corner);
        }
    }
    return box.Box();
}

} // namespace Nerith::Core

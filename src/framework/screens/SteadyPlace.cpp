#include "framework/screens/SteadyPlace.h"

#include "engine/graphics/Screen.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

/// Enough to find the longest step that a push off the HUD keeps within a step.
constexpr int halvings = 5;

/// A step of at most `mostStep` from `way` towards the place, then the least way that keeps it
/// whole and clear of the HUD from there.
Vector2 StepTowards(const HudArea::Placement& placement, Vector2 way, float mostStep) {
    const Vector2 stepped = MoveTowards(way, placement.way, mostStep);
    const Rect there{placement.fitted.position + stepped, placement.fitted.size};
    return stepped + HudArea::WayClear(there, HudArea::Room(), HudArea::Parts());
}

/// How far the farthest of its edges went from its anchor.
float Reshaped(const Rect& before, const Rect& now) {
    const Vector2 fromMin = glm::abs(now.Min() - before.Min());
    const Vector2 fromMax = glm::abs(now.Max() - before.Max());
    return glm::length(glm::max(fromMin, fromMax));
}

bool IsUnderTheHud(const Rect& rect) {
    return std::ranges::any_of(HudArea::Parts(),
                               [&rect](const Rect& part) { return part.Overlaps(rect); });
}

Rect AroundAnchor(const Rect& shown, Vector2 anchor) {
    return {shown.position - anchor, shown.size};
}

} // namespace

SteadyPlace::Placed SteadyPlace::Place(const Rect& shown, Vector2 anchor, float mostStep) {
    const Vector2 goalBefore = _before ? _before->goal : Vector2();
    const HudArea::Placement placement = HudArea::PlaceClear(shown, anchor, goalBefore);
    const Vector2 screen(Screen::Size());
    const bool isSteady =
        _before && _before->screen == screen && HudArea::IsOnScreen(placement.fitted);
    const Vector2 way = isSteady ? Glide(placement, anchor, mostStep) : placement.way;
    _before = Frame{way, placement.way, anchor, AroundAnchor(placement.fitted, anchor), screen};
    return {placement.scale, way};
}

Vector2 SteadyPlace::Glide(const HudArea::Placement& placement, Vector2 anchor,
                           float mostStep) const {
    // Standing still on the screen, going along with its anchor, or anything between, it does not
    // jump: as far as its place lies there, it goes straight to it, and a step on from there.
    const Vector2 wayBefore = _before->way;
    const Vector2 still = wayBefore - (anchor - _before->anchor);
    const Vector2 low = glm::min(still, wayBefore);
    const Vector2 high = glm::max(still, wayBefore);
    const Vector2 between = glm::clamp(placement.way, low, high);

    // Where the way on runs into the HUD, it slides along it, slower, so that the step and the
    // push off together are no longer than a step. Growing, shrinking or changing its words, as
    // the camera comes nearer or its owner tells, it is pushed along at once by as much as its
    // edges moved, so that the edge never cuts it.
    const float mostMove =
        mostStep + Reshaped(_before->around, AroundAnchor(placement.fitted, anchor));
    float step = mostStep;
    for (int halving = 0; halving < halvings; ++halving) {
        const Vector2 way = StepTowards(placement, between, step);
        if (glm::length(way - between) <= mostMove) {
            return way;
        }
        step /= 2;
    }

    // A part of the HUD that shows up over where it stands, such as the upgrades button, it is put
    // clear of at once: it is not left to be read under the HUD. Pushed harder otherwise, it
    // glides out of the way.
    const Vector2 pushed = StepTowards(placement, between, 0);
    if (IsUnderTheHud(WhereItWas())) {
        return pushed;
    }
    return MoveTowards(glm::clamp(pushed, low, high), pushed, mostStep);
}

Rect SteadyPlace::WhereItWas() const {
    const Rect& around = _before->around;
    return {_before->anchor + _before->way + around.position, around.size};
}

} // namespace Nerith::Core

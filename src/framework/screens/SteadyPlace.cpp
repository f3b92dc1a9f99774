#include "framework/screens/SteadyPlace.h"

namespace Nerith::Core {
namespace {

/// Changing by less than this, it is the same size.
constexpr float sizeSlack = 1;

/// Enough to find the longest step that a push off the HUD keeps within a step.
constexpr int halvings = 5;

/// A step of at most `mostStep` from `way` towards the place, then the least way that keeps it
/// whole and clear of the HUD from there.
Vector2 StepTowards(const HudArea::Placement& placement, Vector2 way, float mostStep) {
    const Vector2 stepped = MoveTowards(way, placement.way, mostStep);
    const Rect there{placement.fitted.position + stepped, placement.fitted.size};
    return stepped + HudArea::WayClear(there, HudArea::Room(), HudArea::Parts());
}

bool IsResized(Vector2 before, Vector2 now) {
    return glm::any(glm::greaterThan(glm::abs(now - before), Vector2(sizeSlack)));
}

} // namespace

SteadyPlace::Placed SteadyPlace::Place(const Rect& shown, Vector2 anchor, float mostStep) {
    const Vector2 goalBefore = _before ? _before->goal : Vector2();
    const HudArea::Placement placement = HudArea::PlaceClear(shown, anchor, goalBefore);
    const bool isSteady = _before && !IsResized(_before->size, placement.fitted.size) &&
                          HudArea::IsOnScreen(placement.fitted);
    const Vector2 way = isSteady ? Glide(placement, anchor, mostStep) : placement.way;
    _before = Frame{way, placement.way, anchor, placement.fitted.size};
    return {placement.scale, way};
}

Vector2 SteadyPlace::Glide(const HudArea::Placement& placement, Vector2 anchor,
                           float mostStep) const {
    // Where the way on runs into the HUD, it slides along it, slower, so that the step and the
    // push off together are no longer than a step.
    const Vector2 wayBefore = _before->way;
    float step = mostStep;
    for (int halving = 0; halving < halvings; ++halving) {
        const Vector2 way = StepTowards(placement, wayBefore, step);
        if (glm::length(way - wayBefore) <= mostStep) {
            return way;
        }
        step /= 2;
    }

    // Pushed harder, it may stand still on the screen as its anchor moves, or go along with it,
    // or anything between, and a step beyond.
    const Vector2 pushed = StepTowards(placement, wayBefore, 0);
    const Vector2 still = wayBefore - (anchor - _before->anchor);
    const Vector2 between =
        glm::clamp(pushed, glm::min(still, wayBefore), glm::max(still, wayBefore));
    return MoveTowards(between, pushed, mostStep);
}

} // namespace Nerith::Core

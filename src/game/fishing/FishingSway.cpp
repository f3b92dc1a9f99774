/*
 * Swings a value up and down between two bounds to give the angler's lean. Advance moves it by the
 * frame's time and turns it round once it is past the bound ahead. After each
 * timerEndOffsetBlendAnimation seconds, Redraw picks a new speed and new bounds.
 */
#include "game/fishing/FishingSway.h"

namespace game {

void FishingSway::Describe(Type<FishingSway>& type) {
    using Self = FishingSway;
    type.Field("offsetBlendAnimationSpeedMax", &Self::offsetBlendAnimationSpeedMax);
    type.Field("offsetBlendAnimationSpeedMin", &Self::offsetBlendAnimationSpeedMin);
    type.Field("offsetBlendAnimationValueMaxRange", &Self::offsetBlendAnimationValueMaxRange);
    type.Field("offsetBlendAnimationValueMinRange", &Self::offsetBlendAnimationValueMinRange);
    type.Field("timerEndOffsetBlendAnimation", &Self::timerEndOffsetBlendAnimation);
}

float FishingSway::Advance(float seconds) {
    currentOffsetBlendAnimation += seconds * offsetBlendAnimationSpeed;

    // Testing just the bound ahead keeps a value that is still past the one behind from turning
    // back. At speed 0.6, a 0.02 s frame goes from 0.445 to 0.457, past 0.45, so the next one
    // moves down.
    const bool isPastBound = isBackBlend
                                 ? currentOffsetBlendAnimation < minOffsetBlendAnimationValue
                                 : currentOffsetBlendAnimation > maxOffsetBlendAnimationValue;
    if (isPastBound) {
        isBackBlend = !isBackBlend;
        offsetBlendAnimationSpeed = -offsetBlendAnimationSpeed;
    }

    timerChangeOffsetBlendAnimation += seconds;
    if (timerChangeOffsetBlendAnimation >= timerEndOffsetBlendAnimation) {
        timerChangeOffsetBlendAnimation = 0;
        Redraw();
    }
    return currentOffsetBlendAnimation;
}

void FishingSway::Redraw() {
    Random& random = Random::Shared();
    const auto within = [&](Vector2 range) { return random.Range(range.x, range.y); };

    const float speed = random.Range(offsetBlendAnimationSpeedMin, offsetBlendAnimationSpeedMax);
    // The sign is kept, as it must go on matching isBackBlend.
    offsetBlendAnimationSpeed = std::copysign(speed, offsetBlendAnimationSpeed);
    maxOffsetBlendAnimationValue = within(offsetBlendAnimationValueMaxRange);
    minOffsetBlendAnimationValue = within(offsetBlendAnimationValueMinRange);
}

} // namespace game

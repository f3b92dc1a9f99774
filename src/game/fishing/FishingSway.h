#pragma once

#include "game/Prelude.h"

namespace game {

/// How the angler leans to and fro while the line is out: between two bounds, which like the speed
/// are drawn afresh now and then.
class FishingSway {
public:
    static void Describe(Type<FishingSway>& type);

    /// Gives the lean, for the animators' "Fishing Process".
    float Advance(float seconds);

private:
    void Redraw();

    float currentOffsetBlendAnimation = 0.2f;
    float offsetBlendAnimationSpeed = 0.6f; ///< Negative on the way down.
    float offsetBlendAnimationSpeedMax = 0.6f;
    float offsetBlendAnimationSpeedMin = 0.45f;
    float minOffsetBlendAnimationValue = 0.18f;
    float maxOffsetBlendAnimationValue = 0.45f;
    Vector2 offsetBlendAnimationValueMaxRange;
    Vector2 offsetBlendAnimationValueMinRange;
    bool isBackBlend = false;
    float timerChangeOffsetBlendAnimation = 0;
    float timerEndOffsetBlendAnimation = 1;
};

} // namespace game

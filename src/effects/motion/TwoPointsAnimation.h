#pragma once

#include "effects/Prelude.h"
#include "effects/motion/Swing.h"

namespace effects {

/// Swings its node between two local positions, for ever.
class TwoPointsAnimation final : public Component {
public:
    static void Describe(Type<TwoPointsAnimation>& type);

private:
    void OnAfterFrame() override;

    Vector3 _pointA;
    Vector3 _pointB;
    float _speed = 1; ///< Radians a second.
    Swing _swing;
};

} // namespace effects

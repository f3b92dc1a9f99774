#pragma once

#include "effects/Prelude.h"
#include "effects/motion/Swing.h"

namespace effects {

/// Swings its node's scale between two values, for ever.
class BounceAnimation final : public Component {
public:
    static void Describe(Type<BounceAnimation>& type);

private:
    void OnAfterFrame() override;

    Vector3 _minScale{1, 1, 1};
    Vector3 _maxScale{1, 1, 1};
    float _speed = 1; ///< Radians a second.
    Swing _swing;
};

} // namespace effects

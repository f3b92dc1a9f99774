#pragma once

#include "effects/Prelude.h"

namespace effects {

/// Spins its node about its own axes.
class RotateAnimation final : public Component {
public:
    static void Describe(Type<RotateAnimation>& type);

private:
    void OnFrame() override;

    Vector3 _speed; ///< Degrees a second.
};

} // namespace effects

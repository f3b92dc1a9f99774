#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Cuts everything below its node to its rectangle, for the eye and for touches.
class Mask final : public Widget {
public:
    static void Describe(Type<Mask>& type);

    /// What shows, in its node's space.
    Rect Window() const;

    float radius = 0; ///< Of the corners.
    Insets inset;
};

} // namespace engine

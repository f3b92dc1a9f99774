#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sizes its rectangle to what the layout group, label or image on its node would like.
class SizeFitter final : public LayoutPart {
public:
    static void Describe(Type<SizeFitter>& type);

    /// Along one axis: 0 for x, 1 for y. `Layout` calls it.
    void Fit(int axisIndex);

    bool width = false;
    bool height = false;
};

} // namespace engine

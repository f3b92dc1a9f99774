#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Makes the models, particles and trails at and below its node a part of a canvas on the screen:
/// they are drawn at this place in its order, and by no camera. Their unit is the canvas's, so
/// scale their nodes up. Its colour and the fade groups tint them; masks cut them, but with
/// square corners.
class UiRenderers final : public Graphic {
public:
    static void Describe(Type<UiRenderers>& type);

    Vector2 PreferredSize(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void OnAfterFrame() override;

    mutable std::vector<MeshInstance> _instances; ///< Scratch space.
};

} // namespace engine

#pragma once

#include "engine/ui/UiSystem.h"

namespace engine {

class Graphic;

/// Paints the widgets of one canvas layer, parents first.
class CanvasWalk {
public:
    static void Paint(const CanvasLayer& layer, Painter& painter);

    /// Whether a walk of `layer` leaves this node out: it is another layer, or a canvas that is
    /// off.
    static bool Skips(const CanvasLayer& layer, const Node& node);

private:
    /// What a node hands down to those below it.
    struct Heritage {
        float alpha = 1;
        std::optional<Matrix4> press; ///< In the world: the dip of the pressed controls above.
        std::optional<Rect> scissor;
    };

    CanvasWalk(const CanvasLayer& layer, Painter& painter);

    void Visit(const Node& node, Heritage heritage);
    void PaintWidgets(const Node& node, const Rect& rect, const Heritage& heritage);
    Painter::Frame FrameOf(const Node& node, const Heritage& heritage) const;
    void PaintGraphic(const Graphic& graphic, const Rect& rect, const Painter::Frame& frame);

    const CanvasLayer& _layer;
    Painter& _painter;
    const View& _view;
    float _scaleFactor = 1;
};

} // namespace engine

#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Painter;

/// A widget that can be seen. Its own switch hides it, and leaves the nodes below it alone.
class Graphic : public Widget {
public:
    /// The size that shows all of it, for layouts. `width` is what it will get, or 0 if unknown.
    virtual Vector2 PreferredSize(float width) const = 0;

    /// Draws it in `rect`, which is in its node's space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    Color color;

    /// Whether a touch in its rectangle stops here, even at alpha 0. Controls and other pointer
    /// handlers are hit without this: it is for panels and dimmers.
    bool raycastTarget = false;

    /// On a canvas in the world: a panel, such as a bubble's, that gives way to a figure that
    /// shows through what covers it, while the rest of the canvas is drawn over the figure.
    bool isBackdrop = false;

protected:
    /// For a subclass's description, after its first field, which is the one with a short form.
    template <class T>
    static void DescribeGraphic(Type<T>& type) {
        type.Field("color", &Graphic::color);
        type.Field("raycastTarget", &Graphic::raycastTarget);
        type.Field("isBackdrop", &Graphic::isBackdrop);
    }

    void OnEnable() override;
};

} // namespace engine

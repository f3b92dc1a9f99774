#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Graphic;
class Painter;

/// On a node above graphics, such as a canvas's root: is told of each graphic below it as it comes
/// and goes, so that it knows them without searching for them. A graphic is offered to the nearest
/// keeper above it, its own node's first; one that does not keep it passes it on to the next.
class GraphicKeeper {
public:
    /// Whether it keeps this graphic, which is enabled, until `Drop`.
    virtual bool Keep(Graphic& graphic) = 0;

    /// The graphic is disabled, or has moved to another keeper.
    virtual void Drop(Graphic& graphic) = 0;

protected:
    ~GraphicKeeper() = default;
};

/// A widget that can be seen. Its own switch hides it, and leaves the nodes below it alone.
class Graphic : public Widget {
public:
    /// The size that shows all of it, for layouts. `width` is what it will get, or 0 if unknown.
    virtual Vector2 PreferredSize(float width) const = 0;

    /// Draws it in `rect`, which is in its node's space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    /// On a canvas in the world: whether it is drawn as a backdrop, which gives way to a figure
    /// that shows through what covers it, while the rest of the canvas is drawn over the figure.
    bool IsBackdrop() const { return isBackdrop || _isGivingWay; }

    /// For the code that moves figures out of its way: a backdrop for now, whatever `isBackdrop`.
    /// On a canvas of the screen, where nothing is drawn over it, it is drawn faint instead.
    void SetGivingWay(bool isGivingWay) { _isGivingWay = isGivingWay; }
    bool IsGivingWay() const { return _isGivingWay; }

    Color color;

    /// Whether a touch in its rectangle stops here, even at alpha 0. Controls and other pointer
    /// handlers are hit without this: it is for panels and dimmers.
    bool raycastTarget = false;

    /// Always a backdrop, as content says.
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
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    /// Offers it to the keepers above it, nearest first, once it has left the one it had.
    void FindKeeper();
    void LeaveKeeper();

    GraphicKeeper* _keeper = nullptr;
    Ref<Component> _keeperComponent; ///< Tells whether `_keeper` is still there.
    bool _isGivingWay = false;
};

} // namespace engine

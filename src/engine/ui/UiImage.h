#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite in a rectangle, tinted by its colour; with no sprite, a plain patch of that colour.
/// A sprite that has a border is sliced: its corners keep their size.
class UiImage final : public Graphic {
public:
    static void Describe(Type<UiImage>& type);

    /// Takes the sprite's own size.
    void SetNativeSize();

    Vector2 PreferredSize(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    Ref<Sprite> sprite;

    /// Shown in place of `sprite` while it is set.
    Ref<Sprite> overrideSprite;

    /// Keeps the shape of a sprite that is not sliced.
    bool preserveAspect = true;

    /// How large a sliced sprite's left border is drawn; the rest follows. 0 for its own size.
    float corner = 0;

    /// Shows a part only: from the left, from the bottom, or clockwise from the top.
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillReversed = false;

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintSprite(Painter& painter, const Rect& rect, Color tint) const;
    void PaintLinearFill(Painter& painter, const Rect& rect) const;
    void PaintRadialFill(Painter& painter, const Rect& rect) const;
    Rect FittedRect(const Rect& rect) const;
    Sprite* ShownSprite() const;
};

} // namespace engine

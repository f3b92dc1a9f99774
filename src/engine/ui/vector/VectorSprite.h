#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/vector/Shape.h"

#include <vector>

namespace engine {

/// A sprite that is a list of shapes, rasterised into the atlas at each size that it is shown at.
/// Shapes are placed about its middle, with y down; see docs/ui.md. Outlines and shadows may reach
/// beyond its size.
class VectorSprite final : public Sprite {
public:
    static void Describe(Type<VectorSprite>& type);

    SpriteRegion Region(float scale) override;

    /// The drawing alone on transparent pixels, outside the atlas: its size fills a square of
    /// `side` pixels, about the middle. What reaches beyond its size is cut off.
    Image Picture(int side) const;

private:
    struct Raster {
        int step = 0; ///< On the ladder of scales.
        SpriteRegion region;
    };

    void OnEnable() override;

    SpriteRegion Rasterise(float scale) const;

    Value _drawing;
    Table<Color> _colors;
    std::vector<Shape> _shapes;
    Rect _extent; ///< Of its size and all its shapes.

    std::vector<Raster> _rasters;
    int _atlasEra = 0;
};

} // namespace engine

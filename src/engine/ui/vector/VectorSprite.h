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

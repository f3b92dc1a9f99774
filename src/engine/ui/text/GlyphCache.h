#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/text/Typeface.h"

#include <map>

namespace engine {

/// The glyphs that have been rasterised into the atlas, in white.
class GlyphCache {
public:
    /// How many places between two pixels a glyph can start at.
    static constexpr int phaseCount = 3;

    struct Picture {
        SpriteRegion region;
        Rect area; ///< In pixels, from the pen's pixel on the baseline.
    };

    /// `size` and `grow` are in pixels. Good until the next call.
    const Picture& Get(const Glyph& glyph, float size, float grow, int phase);

private:
    /// Lengths count in fractions of a pixel. Glyphs live as long as the app, as this does.
    using Key = std::tuple<const Glyph*, int, int, int>;

    static Picture Rasterise(const Glyph& glyph, float size, float grow, int phase);

    std::map<Key, Picture> _pictures;
    int _atlasEra = 0;
};

} // namespace engine

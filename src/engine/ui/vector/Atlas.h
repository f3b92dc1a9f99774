#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Service.h"

#include <vector>

namespace engine {

/// The texture that all glyphs and vector sprites share, so that they are drawn together. When it
/// overflows it takes another page for the rest of the frame, and then starts afresh: what is still
/// in use is simply rasterised again.
class Atlas final : public System {
public:
    static constexpr int pageSize = 2048;

    /// Finds room for a picture, which must be smaller than a page. Its edge should be transparent.
    SpriteRegion Add(const Image& picture);

    /// A plain white spot.
    SpriteRegion White();

    /// Changes when everything that was added has been thrown away.
    int Era() const { return _era; }

    void BeginFrame() override;

private:
    struct Shelf {
        Vector2Int next; ///< Where the next picture goes.
        int height = 0;
    };

    Vector2Int Allocate(Vector2Int size);
    void StartPage();

    std::vector<Ref<Texture>> _pages;
    std::size_t _pagesInUse = 0;
    std::size_t _pagesAllowed = 1;
    std::vector<Shelf> _shelves; ///< Of the last page in use.
    SpriteRegion _white;
    int _era = 0;
    std::int64_t _eraStart = 0; ///< A frame count.
};

} // namespace engine

/*
 * Packs pictures into square pages, in rows called shelves that fill from left to right and are
 * stacked along y. Adding allocates a corner, opening a shelf or page if needed, and writes the
 * pixels there. BeginFrame decides between keeping the extra pages and discarding everything;
 * holders of a region must compare Era to learn that it is stale.
 */
#include "engine/ui/vector/Atlas.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr int whiteSpotSize = 4;

/// Heights are rounded up to this, so that pictures of nearly one height share a shelf.
constexpr int shelfStep = 16;

/// Overflowing within so many frames of a fresh start means that what is in use does not fit.
constexpr int framesToSettle = 60;

} // namespace

SpriteRegion Atlas::Add(const Image& picture) {
    const Vector2Int corner = Allocate(picture.size);
    // Read only after Allocate, which may have started a new page.
    const Ref<Texture> page = _pages[_pagesInUse - 1];
    page->Write(corner, picture.size, picture.pixels);

    constexpr float texel = 1.0f / pageSize;
    return {page, {Vector2(corner) * texel, Vector2(picture.size) * texel}};
}

SpriteRegion Atlas::White() {
    if (!_white.texture) {
        _white = Add(Image::Filled(Vector2Int(whiteSpotSize), Pixel::From(Color::white)));
        // An area of no size at the centre, so that filtering cannot reach beyond the white
        // pixels.
        _white.uv = {_white.uv.Center(), {}};
    }
    return _white;
}

void Atlas::BeginFrame() {
    if (_pagesInUse <= _pagesAllowed) {
        return;
    }
    if (Time::FrameCount() - _eraStart < framesToSettle) {
        // Accepting the larger number stops the atlas from being emptied again and again while its
        // contents need that many pages.
        _pagesAllowed = _pagesInUse;
        return;
    }

    // The textures stay in `_pages`, and StartPage takes them up again before it creates more.
    _pagesInUse = 0;
    _pagesAllowed = 1;
    _shelves.clear();
    _white = {};
    _eraStart = Time::FrameCount();
    ++_era;
}

Vector2Int Atlas::Allocate(Vector2Int size) {
    // A height of 20 becomes 32, which may go on a shelf of 32 to 48; a taller shelf would waste
    // too much.
    const int height = std::min((size.y + shelfStep - 1) / shelfStep * shelfStep, pageSize);
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2;
        return suits && candidate.next.x + size.x <= pageSize;
    });

    if (shelf == _shelves.end()) {
        int bottom = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (_pagesInUse == 0 || bottom + height > pageSize) {
            StartPage();
            bottom = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, bottom}, height});
    }

    const Vector2Int corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

void Atlas::StartPage() {
    if (_pagesInUse == _pages.size()) {
        _pages.push_back(Texture::Create(Image::Filled(Vector2Int(pageSize))));
    }
    ++_pagesInUse;
    // Shelves carry no page number, so those of the page before must go; its remaining space is
    // left unused.
    _shelves.clear();
}

} // namespace engine

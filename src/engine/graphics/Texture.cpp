/*
 * Holds a picture in memory along with the range of rows that have changed since they were last
 * taken. SetImage marks every row, Write widens the range, and TakeChangedRows hands it over and
 * leaves it empty.
 */
#include "engine/graphics/Texture.h"

namespace engine {

SKERRY_REGISTER(Texture);

void Texture::Describe(Type<Texture>& type) {
    type.Folder("textures");
    type.Field("wrap", &Texture::wrap);
    type.Field("filter", &Texture::filter);
}

Ref<Texture> Texture::Create(Image image, Ref<Object> owner) {
    const Ref<Texture> texture = Assets::Create<Texture>(owner);
    texture->SetImage(std::move(image));
    return texture;
}

void Texture::SetImage(Image image) {
    _image = std::move(image);
    _changedRows = {0, _image.size.y};
}

void Texture::Write(Vector2Int corner, Vector2Int size, std::span<const Pixel> pixels) {
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const Vector2Int end = corner + size;
    if (corner.x < 0 || corner.y < 0 || end.x > _image.size.x || end.y > _image.size.y ||
        std::ssize(pixels) < size.x * size.y) {
        // Thrown before the first row is copied, so a write that fails changes nothing.
        throw std::out_of_range("the pixels do not fit the texture");
    }

    for (int row = 0; row < size.y; ++row) {
        std::copy_n(pixels.begin() + row * size.x, size.x, &_image.At(corner.x, corner.y + row));
    }

    // An empty range must not pull the start down to 0: writing rows 5 to 8 gives {5, 8}, and row
    // 2 after that gives {2, 8}, with the rows between included.
    const bool wasUnchanged = _changedRows.x == _changedRows.y;
    _changedRows.x = wasUnchanged ? corner.y : std::min(_changedRows.x, corner.y);
    _changedRows.y = std::max(_changedRows.y, end.y);
}

Vector2Int Texture::TakeChangedRows() {
    return std::exchange(_changedRows, {});
}

} // namespace engine

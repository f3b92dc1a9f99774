/*
 * Describes a picture as a region of a texture, with a size, border and pivot for those who lay it
 * out.
 */
#include "engine/graphics/Sprite.h"

namespace engine {

SKERRY_REGISTER(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Folder("sprites");
    type.Field("size", &Sprite::size);
    type.Field("border", &Sprite::border);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("texture", &Sprite::_region, &SpriteRegion::texture);
    type.Field("uv", &Sprite::_region, &SpriteRegion::uv);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Ref<Object> owner) {
    const Ref<Sprite> sprite = Assets::Create<Sprite>(owner);
    sprite->_region.texture = texture;
    // The sprite starts at the texture's full size, so the texture must not be null.
    sprite->size = texture->Size();
    return sprite;
}

SpriteRegion Sprite::Region(float) {
    // The same at every scale; a subclass may choose by it.
    return _region;
}

} // namespace engine

/*
 * Queues clears and paints until the device takes them, so that drawing can be asked for at any
 * time; reading pixels goes through Graphics.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/Graphics.h"

namespace engine {

SKERRY_REGISTER(RenderTexture);

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>();
    type.Field("size", &RenderTexture::_size);
}

Ref<RenderTexture> RenderTexture::Create(Vector2Int size, Ref<Object> owner) {
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>(owner);
    texture->_size = size;
    return texture;
}

void RenderTexture::Clear(Color color) {
    // Replaces the whole queue: paints still waiting are dropped, as the clear would cover them.
    _work = {.clear = color};
}

void RenderTexture::Paint(SubMeshPaint paint) {
    _work.paints.push_back(std::move(paint));
}

Image RenderTexture::ReadPixels() {
    return Graphics::ReadPixels(*this);
}

RenderTexture::Work RenderTexture::TakeWork() {
    // Leaves the queue empty, so that nothing is carried out twice.
    return std::exchange(_work, {});
}

} // namespace engine

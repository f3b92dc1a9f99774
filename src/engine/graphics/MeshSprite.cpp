/*
 * Presents a mesh as a sprite by way of a render texture. Region makes the texture at the size
 * needed and queues the sprite with RenderScene as a wanted picture. FittedView gives a camera
 * that frames the mesh in that texture, so both have to exist before it is called.
 */
#include "engine/graphics/MeshSprite.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(MeshSprite);

void MeshSprite::Describe(Type<MeshSprite>& type) {
    type.Base<Sprite>();
    type.Field("mesh", &MeshSprite::mesh);
    type.Field("pitch", &MeshSprite::pitch);
    type.Field("yaw", &MeshSprite::yaw);
    type.Field("margin", &MeshSprite::margin);
}

Ref<MeshSprite> MeshSprite::Create(Ref<Mesh> mesh, Ref<Object> owner) {
    const Ref<MeshSprite> sprite = Assets::Create<MeshSprite>(owner);
    sprite->mesh = mesh;
    return sprite;
}

SpriteRegion MeshSprite::Region(float scale) {
    constexpr float longestSide = 1024;

    // Scales go in whole steps, so that an icon which pops in is not drawn anew every frame.
    const float step = Clamp(std::ceil(scale), 1, longestSide / std::max({size.x, size.y, 1.0f}));
    const Vector2Int wanted = size * step;
    // The picture is replaced only by a wider one. For a size of 100 by 50, a scale of 1.3 gives
    // step 2 and 200 by 100 pixels, which then serves smaller scales too.
    if (!_picture || _picture->Size().x < wanted.x) {
        _picture = RenderTexture::Create(wanted, this);
        _picture->filter = Texture::Filter::Mipmaps;
        Service<RenderScene>().wantedPictures.emplace_back(this);
    }
    return {_picture};
}

View MeshSprite::FittedView() const {
    const Quaternion rotation = FromEuler({pitch, yaw, 0});
    const Quaternion toView = glm::conjugate(rotation);

    Bounds seen{toView * mesh->GetBounds().center, {}};
    for (const Vector3& position : mesh->Data().positions) {
        seen.Encapsulate(toView * position);
    }

    constexpr float smallest = 0.001f;
    const Vector2 pixels = _picture->Size();
    // With a margin of 0.1, a mesh 2 units wide in a picture 200 pixels square takes 0.01 / 0.8 =
    // 0.0125 units a pixel, and so fills 160 of them. The margin has to stay below 0.5.
    const float unitsPerPixel =
        std::max({seen.size.x / pixels.x, seen.size.y / pixels.y, smallest}) / (1 - 2 * margin);
    // The extra 1 keeps a flat mesh from giving an empty depth range.
    const float reach = seen.size.z + 1;

    View view = View::Orthographic(rotation * seen.center, rotation, pixels * (unitsPerPixel / 2),
                                   -reach, reach);
    view.pixelSize = _picture->Size();
    return view;
}

} // namespace engine

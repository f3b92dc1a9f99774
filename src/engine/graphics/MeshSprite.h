#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"

namespace engine {

/// A sprite that is a picture of a mesh, lit like the world and fitted to the sprite's size: the
/// icon of a building. It is drawn when it is first shown.
class MeshSprite : public Sprite {
public:
    static void Describe(Type<MeshSprite>& type);

    static Ref<MeshSprite> Create(Ref<Mesh> mesh, Ref<Object> owner = {});

    SpriteRegion Region(float scale) override;

    /// For the device: where the picture goes, and the view that just holds the mesh.
    Ref<RenderTexture> Picture() const { return _picture; }
    View FittedView() const;

    Ref<Mesh> mesh;
    float pitch = 30; ///< Of the camera.
    float yaw = 150;
    float margin = 0.04f; ///< Left free on each side, as a part of the size.

private:
    Ref<RenderTexture> _picture;
};

} // namespace engine

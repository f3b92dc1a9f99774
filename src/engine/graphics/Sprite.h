#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Where a sprite's pixels are.
struct SpriteRegion {
    Ref<Texture> texture; ///< Empty for plain white.
    Rect uv{{0, 0}, {1, 1}};

    /// How far the picture goes on beyond that, as with an outline or a shadow: left, bottom, right
    /// and top, in the sprite's own pixels.
    Vector4 bleed;
};

/// A picture for an image or a sprite renderer: a part of a texture, unless a subclass makes its
/// pixels some other way.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// All of a texture, at the texture's size.
    static Ref<Sprite> Create(Ref<Texture> texture, Ref<Object> owner = {});

    /// The pixels to draw it with, when one of its own pixels covers `scale` on the screen. A
    /// subclass may make them now. The answer is good for the current frame.
    virtual SpriteRegion Region(float scale);

    Vector2 size{100, 100}; ///< In its own pixels.
    Vector4 border;         ///< What slicing leaves unstretched: left, bottom, right, top.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100; ///< For a sprite renderer.

private:
    SpriteRegion _region;
};

} // namespace engine

#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Draws a sprite in its node's xy plane, the right way round when looking along +z.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// In the node's units: `size` if it is set, else the sprite's own.
    Vector2 DrawnSize() const;

    Ref<Sprite> sprite;
    Vector2 size;          ///< Zero for the sprite's own.
    bool isSliced = false; ///< Keeps the sprite's border at its own size.
    bool flipX = false;
    bool flipY = false;

private:
    Ref<Material> DefaultMaterial() const override { return Material::DefaultUnlit(); }
    Rect LocalRect() const;
    Vector2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

} // namespace engine

#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// The sea: a level plane at its node's height, with shallows and foam around every `Shore`.
/// It needs no fields: `{name: Sea, at: [0, -1.25, 0], layer: Water, components: {Water: }}`.
class Water final : public Renderer {
public:
    static void Describe(Type<Water>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    Vector2 size{600, 600};

private:
    Ref<Material> DefaultMaterial() const override;
};

} // namespace engine

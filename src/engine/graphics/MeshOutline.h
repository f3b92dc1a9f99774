#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

/// Draws a line around the meshes on its node and below it.
class MeshOutline final : public Component {
public:
    static void Describe(Type<MeshOutline>& type);

    Color color = Color::black;
    float width = 40; ///< In tenths of a pixel, on a screen 1280 pixels high.

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void Apply(float pixels);

    std::vector<Ref<MeshRenderer>> _renderers;
};

} // namespace engine

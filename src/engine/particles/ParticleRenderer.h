#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace engine {

/// Draws the particles of the system on its node. Content names it only to give it a mesh, a
/// material or a sorting order. With an opaque material, a particle shrinks as its alpha falls.
class ParticleRenderer final : public Renderer {
public:
    static void Describe(Type<ParticleRenderer>& type);

    ParticleRenderer();

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// Takes the place of the recipe's shape.
    Ref<Mesh> mesh;

private:
    void OnCreate() override;

    Ref<ParticleSystem> _system;
    std::vector<MeshInstance> _instances;
};

} // namespace engine

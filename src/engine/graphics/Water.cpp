/*
 * Draws the sea as one shared grid mesh, scaled to `size` and laid at the node's position. The
 * node's rotation and scale play no part.
 */
#include "engine/graphics/Water.h"

#include "engine/graphics/PrimitiveMesh.h"

namespace engine {

SKERRY_REGISTER(Water);

void Water::Describe(Type<Water>& type) {
    type.Base<Renderer>();
    type.Field("size", &Water::size);
}

Bounds Water::GetBounds() const {
    return {Position(), {size.x, 0, size.y}};
}

void Water::Draw(DrawList& list) {
    MeshStyle style = Style();
    style.castsShadows = false;

    // One huge quad would lose the precision that the waterline needs.
    const MeshInstance plane{ComposeMatrix(Position(), {}, {size.x, 1, size.y}), color};
    list.AddMesh(*PrimitiveMesh::Shared(PrimitiveMesh::Shape::Grid), style, {&plane, 1});
}

Ref<Material> Water::DefaultMaterial() const {
    // Made by the first call that finds it empty and then shared, so a change to it shows on every
    // sea that uses the default.
    static Ref<Material> material;
    if (!material) {
        material = Material::Create(Shader::Water);
    }
    return material;
}

} // namespace engine

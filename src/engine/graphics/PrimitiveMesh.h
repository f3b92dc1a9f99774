#pragma once

#include "engine/graphics/Mesh.h"

namespace engine {

/// A white, centred unit shape with texture coordinates: `{type: PrimitiveMesh, shape: Quad}`.
class PrimitiveMesh final : public Mesh {
public:
    enum class Shape {
        Quad,  ///< Upright; its front is seen when looking along +z.
        Floor, ///< A quad that faces up.
        Grid,  ///< A floor of many cells.
        Cube   ///< Each face has the whole texture.
    };

    static void Describe(Type<PrimitiveMesh>& type);

    /// The one that all code shares.
    static Ref<Mesh> Shared(Shape shape);

private:
    void OnEnable() override;

    Shape _shape = Shape::Quad;
    float _size = 1; ///< The length of a side, for when its node may not be scaled.
};

} // namespace engine

#pragma once

#include "engine/graphics/Material.h"
#include "engine/models/shapes/Sculpture.h"

namespace engine {

/// A model in one set of colours, as meshes that everything showing it shares.
struct BakedModel {
    /// The model itself, or one of its parts, points or bones.
    struct Piece {
        std::string name;
        int parent = -1;
        Matrix4 pose;   ///< In the model's space.
        Ref<Mesh> mesh; ///< Empty for a point or a bone.
        Ref<Material> material;
    };

    /// Takes the sculpture's triangles.
    explicit BakedModel(Sculpture& sculpture);

    /// One mesh of all its pieces, as they stand at rest.
    MeshData Merged() const;

    /// Parents come before their children. If the first one's mesh has bind poses, it has one for
    /// each piece up to the last bone.
    std::vector<Piece> pieces;
    Bounds bounds;
    SiteMarks marks;
};

} // namespace engine

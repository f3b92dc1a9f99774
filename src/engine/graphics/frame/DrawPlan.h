#pragma once

#include "engine/graphics/frame/ShadowVolume.h"

namespace engine {

/// One copy of a mesh, as the vertex shader reads it.
struct PackedInstance {
    glm::mat3x4 rows; ///< The first three rows of its world matrix.
    Color color;
    float sunBend = 0;
    float outlineWidth = 0;
};

/// A corner of a flat triangle, as the vertex shader reads it.
struct PackedFlatVertex {
    Vector3 position; ///< In the world.
    Vector2 uv;
    Vector2 clip; ///< From -1 to 1 inside the clip rectangle.
    Pixel color;
};

/// One draw call: a run of instances of a sub-mesh or, without a mesh, a run of flat indices.
struct DrawCommand {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    int surface = 0;
    bool isMirrored = false; ///< Its triangles run the other way round.
    bool isOutline = false;
    bool hasSilhouette = false; ///< Where it is seen, its silhouette is not drawn.
    bool isSilhouette = false;  ///< Draws only where something nearer hides the mesh.
    bool showsThrough = false;  ///< With a silhouette: its show-through is drawn too.
    bool isBackdrop = false;    ///< Gives way to what shows through, and to its silhouettes.
    int firstBone = 0;
    int boneCount = 0;

    int first = 0;
    int count = 0;
};

/// All that a device has to do for one view, in order. It is good for the current frame.
struct DrawPlan {
    View view;
    Lighting lighting;
    std::optional<ShadowVolume> shadows;

    std::vector<DrawCommand> shadowCommands;
    std::vector<DrawCommand> commands;

    std::vector<Surface> surfaces; ///< All white: the colours are in instances and vertices.
    std::vector<PackedInstance> instances;
    std::vector<glm::mat3x4> bones; ///< By rows, like the instances.
    std::vector<PackedFlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
};

} // namespace engine

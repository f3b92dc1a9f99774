#pragma once

#include "engine/physics/Convex.h"

#include <optional>
#include <vector>

namespace engine {

/// Triangles that a navigation mesh is laid over, or stopped by.
struct TerrainPatch {
    bool operator==(const TerrainPatch& other) const {
        return isGround == other.isGround && corners == other.corners;
    }

    Bounds bounds;
    bool isGround = false;
    std::vector<Vector3> corners; ///< Three to a triangle.
};

/// A shape that changes the ground inside it.
struct TerrainMark {
    bool operator==(const TerrainMark& other) const {
        constexpr float unnoticedShift = 0.01f;
        return area == other.area && shape.IsCloseTo(other.shape, unnoticedShift);
    }

    Bounds bounds;
    Convex shape;
    std::optional<int> area; ///< Nothing for an obstacle.
};

/// A copy of all that a navigation mesh is made from.
struct Terrain {
    std::vector<TerrainPatch> patches;
    std::vector<TerrainMark> colliders;
    std::vector<TerrainMark> volumes;
};

} // namespace engine

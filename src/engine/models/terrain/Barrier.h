#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/models/geometry/Outline.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

/// Collects the unseen floors or walls that keep walkers on the land, and makes a collider of them.
class Barrier {
public:
    /// At the height of the grass.
    void AddFloor(const outline::Points& figure);

    void AddWall(Vector2 from, Vector2 to);
    void AddWallsAround(const outline::Points& figure);

    /// On a new child of `parent`. There is none when nothing was added.
    Ref<MeshCollider> Build(Node& parent, std::string name, std::string_view layer) const;

private:
    std::vector<Vector3> _corners;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine

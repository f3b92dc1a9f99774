#pragma once

#include "engine/physics/simulation/Extent.h"

#include <memory>
#include <span>
#include <vector>

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

/// The triangles of a mesh collider, in the world, sorted so that those near a place are found
/// quickly.
class TriangleTree {
public:
    /// Three corners to a triangle; at least one triangle.
    explicit TriangleTree(std::vector<Vector3> corners);
    ~TriangleTree();

    const std::vector<Vector3>& Corners() const { return _corners; }
    const Extent& GetExtent() const { return _extent; }
    btCollisionShape& Shape();

    /// Good until the next call.
    std::span<const Convex> TrianglesNear(const Extent& extent);

private:
    std::vector<Vector3> _corners;
    std::vector<int> _indices;
    Extent _extent;
    std::unique_ptr<btTriangleIndexVertexArray> _array;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
    std::vector<Convex> _found;
};

} // namespace engine

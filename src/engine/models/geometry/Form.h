#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The triangles of one uncoloured shape. Seen from outside, each runs clockwise.
struct Form {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };

    using Index = std::uint32_t;

    Index AddVertex(Vector3 position, Vector3 normal);

    /// The corners come in either order: the triangle is turned to face the way their normals
    /// point. One without an area is left out.
    void AddTriangle(Index a, Index b, Index c);
    void AddQuad(Index a, Index b, Index c, Index d);

    /// The same shape with flat faces and sharp edges.
    Form Faceted() const;

    /// The same shape turned about the origin and then moved.
    Form Posed(Vector3 position, Quaternion rotation = {}) const;

    Bounds GetBounds() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::vector<Vertex> vertices;
    std::vector<Index> indices;
};

} // namespace engine

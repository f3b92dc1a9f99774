/*
 * Keeps a mesh's triangles in a Bullet tree, both as a collision shape and for searches by extent.
 * The constructor numbers the corners in order and hands Bullet pointers to them, so neither
 * vector may change size afterwards. A search turns each triangle that the tree reports into a
 * Convex.
 */
#include "engine/physics/simulation/TriangleTree.h"

#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <numeric>

namespace engine {
namespace {

class TriangleCollector final : public btNodeOverlapCallback {
public:
    TriangleCollector(const std::vector<Vector3>& corners, std::vector<Convex>& found)
        : _corners(corners), _found(found) {}

    void processNode(int, int triangle) override {
        // Triangle 4, for instance, has corners 12, 13 and 14.
        const Vector3* corner = &_corners[static_cast<std::size_t>(triangle) * 3];
        _found.push_back(Convex::Triangle(corner[0], corner[1], corner[2]));
    }

private:
    const std::vector<Vector3>& _corners;
    std::vector<Convex>& _found;
};

} // namespace

TriangleTree::TriangleTree(std::vector<Vector3> corners)
    : _corners(std::move(corners)), _indices(_corners.size()) {
    std::iota(_indices.begin(), _indices.end(), 0);
    for (const Vector3& corner : _corners) {
        _extent = _extent.Joined({corner, corner});
    }

    const int count = static_cast<int>(_corners.size());
    // Six corners make two triangles; front() needs at least one corner.
    _array = std::make_unique<btTriangleIndexVertexArray>(
        count / 3, _indices.data(), 3 * sizeof(int), count, &_corners.front().x, sizeof(Vector3));
    _shape = std::make_unique<btBvhTriangleMeshShape>(_array.get(), true);
}

TriangleTree::~TriangleTree() = default;

btCollisionShape& TriangleTree::Shape() {
    return *_shape;
}

std::span<const Convex> TriangleTree::TrianglesNear(const Extent& extent) {
    _found.clear();
    TriangleCollector collector(_corners, _found);
    // The tree compares bounding boxes, so a triangle found here may still miss the extent itself.
    _shape->getOptimizedBvh()->reportAabbOverlappingNodex(&collector, ToBullet(extent.min),
                                                          ToBullet(extent.max));
    return _found;
}

} // namespace engine

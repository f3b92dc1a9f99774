/*
 * Gathers triangles in one shared pair of corner and index lists, then turns them into a single
 * mesh collider. Each `Add` method appends its corners and shifts its indices past those already
 * there, so floors and walls can be added in any number and order before `Build`.
 */
#include "engine/models/terrain/Barrier.h"

#include "engine/models/geometry/Primitives.h"
#include "engine/scene/Layers.h"

namespace engine {

void Barrier::AddFloor(const outline::Points& figure) {
    const Form floor = primitives::Patch(figure);
    // The patch counts its vertices from 0. After ten earlier corners, its index 0 must become 10.
    const auto first = static_cast<std::uint32_t>(_corners.size());
    for (const Form::Vertex& vertex : floor.vertices) {
        _corners.push_back(vertex.position);
    }
    for (const Form::Index index : floor.indices) {
        _indices.push_back(first + index);
    }
}

void Barrier::AddWall(Vector2 from, Vector2 to) {
    // The wall starts below the ground and ends well above it, so its lower edge leaves no gap at
    // ground level.
    constexpr float foot = -0.5f;
    constexpr float top = 2.5f;

    const auto first = static_cast<std::uint32_t>(_corners.size());
    _corners.insert(_corners.end(), {outline::OnGround(from, foot), outline::OnGround(from, top),
                                     outline::OnGround(to, top), outline::OnGround(to, foot)});
    // Two triangles share the diagonal from the foot at `from` to the top at `to`.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Barrier::AddWallsAround(const outline::Points& figure) {
    for (std::size_t i = 0; i < figure.size(); ++i) {
        // The remainder closes the ring: with four points, the last wall runs from point 3 back to
        // point 0.
        AddWall(figure[i], figure[(i + 1) % figure.size()]);
    }
}

Ref<MeshCollider> Barrier::Build(Node& parent, std::string name, std::string_view layer) const {
    // Returns before the node is made, so an empty barrier leaves nothing in the scene. Callers
    // test the result for this.
    if (_indices.empty()) {
        return {};
    }

    const Ref<Node> node = Node::Create(std::move(name), &parent);
    node->SetLayer(Layers::Index(layer));

    const Ref<MeshCollider> collider = node->AddComponent<MeshCollider>();
    collider->SetMesh(Mesh::Create({.positions = _corners, .subMeshes = {{_indices}}}, node));
    return collider;
}

} // namespace engine

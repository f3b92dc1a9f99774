#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// A surface of triangles, solid from both sides: ground, ramps and walls. Moving one is costly,
/// and it gives no shape to a body that physics moves.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }

    /// Assign a mesh again after editing it.
    void SetMesh(Ref<Mesh> mesh);

    std::optional<Convex> WorldShape() const override { return std::nullopt; }
    void AppendTriangles(std::vector<Vector3>& corners) const override;

private:
    Ref<Mesh> _mesh;
};

} // namespace engine

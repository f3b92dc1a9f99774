#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball. It grows with the largest of its node's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    std::optional<Convex> WorldShape() const override;

private:
    float _radius = 0.5f;
    Vector3 _center;
};

} // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rod with round ends: the shape of walkers, limbs and trunks.
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    void SetDirection(Direction direction);

    std::optional<Convex> WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Vector3 _center;
    Direction _direction = Direction::Y;
};

} // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns and stretches with its node.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    std::optional<Convex> WorldShape() const override;

private:
    Vector3 _size{1, 1, 1};
    Vector3 _center;
};

} // namespace engine

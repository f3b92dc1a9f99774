#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Rigidbody;
struct Solid;

/// Gives a node a shape that bodies stop at and queries find. As a trigger it stops nothing, and
/// only reports what is inside it; see `Contacts`. One that does not move costs nothing.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// The body that it is part of: the one on its node, or else the nearest above.
    Ref<Rigidbody> AttachedBody() const;

    /// Both are in the world, and work while the collider is off or inactive too.
    Bounds GetBounds() const;

    /// A point inside is itself. A mesh has no inside, and gives a point of its surface.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Its shape in the world, as the node stands now. Nothing for a mesh.
    virtual std::optional<Convex> WorldShape() const = 0;

    /// Adds a mesh's triangles in the world, as three corners each.
    virtual void AppendTriangles(std::vector<Vector3>& corners) const;

protected:
    /// Has the next query or step read the shape afresh.
    void Invalidate();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

    bool _isTrigger = false;
    std::unique_ptr<Solid> _solid;
};

using ColliderList = std::vector<Ref<Collider>>;

} // namespace engine

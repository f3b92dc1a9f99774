#pragma once

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BulletShape.h"
#include "engine/physics/simulation/Extent.h"
#include "engine/scene/Layers.h"

namespace engine {

class PhysicsWorld;

/// A free body in the library's world, for as long as its shape stays the same.
class Tumbler {
public:
    Tumbler(btDynamicsWorld& dynamics, Body& body, const PhysicsWorld& world);
    ~Tumbler();

    /// Passes on what the game did to the body since the last step.
    void TakeFrom(const Body& body);
    void GiveTo(Body& body) const;

    bool IsAwake() const { return _rigid->isActive(); }
    Extent Reach(float seconds) const;
    LayerMask LayersMet() const { return _layersMet; }

    btRigidBody& Rigid() { return *_rigid; }

    /// Relative to the body's node.
    Vector3 CenterOfMass() const { return _centerOfMass; }

private:
    int BuildShape(const Body& body);

    btDynamicsWorld& _dynamics;
    Vector3 _centerOfMass;
    LayerMask _layersMet;
    std::vector<std::unique_ptr<btCollisionShape>> _pieces;
    btCompoundShape _shape{false};
    std::unique_ptr<btRigidBody> _rigid;
};

} // namespace engine

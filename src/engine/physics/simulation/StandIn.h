#pragma once

#include "engine/physics/simulation/BulletShape.h"
#include "engine/physics/simulation/Solid.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A collider as free bodies meet it: something they cannot move. Whenever it comes, moves or
/// goes, it wakes those that it touches.
class StandIn {
public:
    StandIn(btDynamicsWorld& dynamics, const Solid& solid, LayerMask layersMet);
    ~StandIn();

    /// Moves to where the collider is now. False when that has changed in more than its pose.
    bool Follow(const Solid& solid);

    bool isWanted = false;

private:
    void WakeNeighbours() const;

    btDynamicsWorld& _dynamics;
    int _layer;
    Convex _shape;
    std::shared_ptr<TriangleTree> _mesh;
    std::unique_ptr<btCollisionShape> _convex;
    btCollisionObject _object;
};

} // namespace engine

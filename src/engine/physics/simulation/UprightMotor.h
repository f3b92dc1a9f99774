#pragma once

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Extent.h"

#include <vector>

namespace engine {

class PhysicsWorld;

/// Moves walkers and cars. A contact solver would leave them creeping at rest, dragging on walls
/// and hopping at seams, so they follow two plain rules instead: ground pushes straight up, and
/// walls push straight sideways.
class UprightMotor {
public:
    /// The highest kerb that a body rides over.
    static constexpr float stepHeight = 0.22f;

    explicit UprightMotor(PhysicsWorld& world) : _world(world) {}

    void Step(Body& body, float seconds);

private:
    struct Obstacle {
        Convex shape;
        bool canCarry = true;
    };

    /// What it would take to stand on the ground, and to clear the deepest wall.
    struct Correction {
        float lift = -infinity;
        Vector3 push;
    };

    static void Accelerate(Body& body, float seconds);

    void GatherShapes(const Body& body);
    void GatherObstacles(const Body& body, Vector3 travel);
    void Advance(Body& body, Vector3 travel) const;
    Correction Probe(Vector3 position, float highestGround) const;

    PhysicsWorld& _world;

    /// Of the body in hand, relative to its position.
    std::vector<Convex> _shapes;
    Extent _extent;
    int _layer = 0;

    std::vector<Obstacle> _obstacles;
};

} // namespace engine

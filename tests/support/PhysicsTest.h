#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/AppTest.h"

namespace testing_support {

/// An `AppTest` that can lay out ground, walls and walkers.
class PhysicsTest : public AppTest {
protected:
    static constexpr float walkerRadius = 0.35f;

    static engine::Ref<engine::Node> AddNode(std::string_view layer, engine::Vector3 position);
    static engine::Ref<engine::BoxCollider> AddBox(std::string_view layer, engine::Vector3 center,
                                                   engine::Vector3 size);

    /// A flat round island of thin triangles that meet at its centre.
    static engine::Ref<engine::MeshCollider> AddIsland(engine::Vector3 center, float radius);

    /// The wall round such an island.
    static engine::Ref<engine::MeshCollider> AddRim(engine::Vector3 center, float radius);

    /// An upright capsule with its feet at `position`.
    static engine::Ref<engine::Rigidbody> AddWalker(engine::Vector3 position,
                                                    std::string_view layer = "NPC");

    /// Runs one frame that holds exactly one physics step.
    void StepPhysics(int steps = 1);

    /// Writes a horizontal velocity before each of so many steps.
    void Drive(engine::Ref<engine::Rigidbody> body, engine::Vector3 velocity, int steps = 1);
};

} // namespace testing_support

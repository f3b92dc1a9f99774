/*
 * Lays out simple physics scenes from code: flat boxes, a round island, the wall about it and
 * capsule walkers. Each shape hangs on a node of its own, which carries the layer and the
 * position, so mesh corners are given relative to that node. Island and rim take their corners
 * from the same shore points, so with equal centres and radii the wall stands exactly on the
 * island's edge.
 */
#include "support/PhysicsTest.h"

namespace testing_support {

using namespace engine;

namespace {

constexpr int islandSides = 48;

// Each side spans 360 / 48 = 7.5 degrees, so index 12 lies at a yaw of 90. Index 48 comes round to
// the first point and closes the ring.
Vector3 ShorePoint(int index, float radius) {
    return FromYaw(360.0f * static_cast<float>(index) / islandSides) * axis::forward * radius;
}

Ref<MeshCollider> AddTriangles(Ref<Node> node, std::vector<Vector3> corners) {
    MeshData data{.positions = std::move(corners), .subMeshes = {SubMesh()}};
    for (std::uint32_t index = 0; index < data.positions.size(); ++index) {
        // No corner is shared: the indices run 0, 1, 2 and on, and each three corners in a row
        // make a triangle. The island thus has 48 * 3 = 144 of them.
        data.subMeshes[0].indices.push_back(index);
    }
    const Ref<MeshCollider> collider = node->AddComponent<MeshCollider>();
    collider->SetMesh(Mesh::Create(std::move(data)));
    return collider;
}

} // namespace

Ref<Node> PhysicsTest::AddNode(std::string_view layer, Vector3 position) {
    const Ref<Node> node = Node::Create(std::string(layer));
    node->SetLayer(Layers::Index(layer));
    node->SetPosition(position);
    return node;
}

Ref<BoxCollider> PhysicsTest::AddBox(std::string_view layer, Vector3 center, Vector3 size) {
    const Ref<BoxCollider> box = AddNode(layer, center)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

Ref<MeshCollider> PhysicsTest::AddIsland(Vector3 center, float radius) {
    std::vector<Vector3> corners;
    for (int side = 0; side < islandSides; ++side) {
        corners.insert(corners.end(), {{}, ShorePoint(side, radius), ShorePoint(side + 1, radius)});
    }
    return AddTriangles(AddNode("Ground", center), std::move(corners));
}

Ref<MeshCollider> PhysicsTest::AddRim(Vector3 center, float radius) {
    const Vector3 height = axis::up * 2.0f;
    std::vector<Vector3> corners;
    for (int side = 0; side < islandSides; ++side) {
        const Vector3 from = ShorePoint(side, radius);
        const Vector3 to = ShorePoint(side + 1, radius);
        // Two triangles make one upright rectangle, split along the diagonal from `from` to `to +
        // height`.
        corners.insert(corners.end(), {from, to, to + height, from, to + height, from + height});
    }
    return AddTriangles(AddNode("Obstacle", center), std::move(corners));
}

Ref<Rigidbody> PhysicsTest::AddWalker(Vector3 position, std::string_view layer) {
    const Ref<Node> node = AddNode(layer, position);
    const Ref<CapsuleCollider> capsule = node->AddComponent<CapsuleCollider>();
    capsule->SetRadius(walkerRadius);
    capsule->SetHeight(1.6f);
    // Half the height of 1.6, which puts the capsule's lowest point at the node's position.
    capsule->SetCenter({0, 0.8f, 0});

    const Ref<Rigidbody> body = node->AddComponent<Rigidbody>();
    body->SetUpright(true);
    return body;
}

void PhysicsTest::StepPhysics(int steps) {
    for (int step = 0; step < steps; ++step) {
        GetApp().RunFrame(Time::PhysicsStep());
    }
}

void PhysicsTest::Drive(Ref<Rigidbody> body, Vector3 velocity, int steps) {
    for (int step = 0; step < steps; ++step) {
        // The vertical speed is kept as the last step left it, so falling goes on while the walker
        // is driven.
        body->SetVelocity({velocity.x, body->Velocity().y, velocity.z});
        StepPhysics();
    }
}

} // namespace testing_support

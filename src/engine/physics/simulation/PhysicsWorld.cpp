/*
 * Takes changes of the scene into the simulation, moves the bodies and writes the results back to
 * their nodes. `Sync` settles stale bodies before stale colliders, because a collider's shape
 * within its body is measured from the node pose that `FollowNode` records. A step is a `Sync`,
 * then movement, then contacts; after the steps each simulated body is shown at a blend of its
 * last two poses. So `pose` is where physics has a body, and `nodePose` is where its node was last
 * seen.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/base/Time.h"
#include "engine/physics/simulation/TriangleTree.h"

namespace engine {
namespace {

/// A collider that shifts less than this within its body has only met with rounding.
constexpr float roundingNoise = 5e-4f;

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

BodyPose PoseOf(const Node& node) {
    return {node.Position(), node.Rotation()};
}

/// Exactly `to` when the two are equal, so that a resting node is never written.
BodyPose BlendPoses(const BodyPose& from, const BodyPose& to, float t) {
    return {Lerp(from.position, to.position, t),
            from.rotation == to.rotation ? to.rotation : Lerp(from.rotation, to.rotation, t)};
}

Convex InWorld(const Convex& shapeInBody, const BodyPose& pose) {
    return shapeInBody.Turned(pose.rotation, {}).Moved(pose.position);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    _layersMeeting.fill(LayerMask::All());
}

// Colliders

void PhysicsWorld::Add(Solid& solid) {
    solid.isEnabled = true;
    solid.order = _nextOrder++;
    solid.needsAttaching = true;
    MarkStale(solid);
}

void PhysicsWorld::Remove(Solid& solid) {
    solid.isEnabled = false;
    Detach(solid);
}

void PhysicsWorld::MarkStale(Solid& solid) {
    // The flag keeps a collider in the queue only once, however often it changes before the next
    // `Sync`.
    if (!std::exchange(solid.isStale, true)) {
        _staleColliders.emplace_back(solid.collider);
    }
}

void PhysicsWorld::Refresh(Solid& solid) {
    if (std::exchange(solid.needsAttaching, false)) {
        Attach(solid);
    }

    const std::optional<Convex> shape = solid.collider->WorldShape();
    solid.collider->WatchTransform();
    if (!shape) {
        RefreshMesh(solid);
        return;
    }

    Body* body = solid.body;
    if (!shape->IsFinite()) {
        Faults::Report(solid.collider, "the collider's position or size is not finite");
        _tree.Remove(solid);
    } else if (shape->IsEmpty()) {
        _tree.Remove(solid);
    } else if (body == nullptr || !body->IsSimulated()) {
        Place(solid, *shape);
    } else {
        // The node shows a blended pose and may lag behind physics, so the shape is measured from
        // the node and placed from the body. With the node at x = 2, the body at 2.1 and the
        // collider at 2.5, the shape is kept at 0.5 and placed at 2.6.
        const Convex inBody = shape->Moved(-body->nodePose.position)
                                  .Turned(glm::conjugate(body->nodePose.rotation), {});
        if (!solid.IsPlaced() || !inBody.IsCloseTo(solid.shapeInBody, roundingNoise)) {
            solid.shapeInBody = inBody;
            body->needsRebuilding = true;
            Place(solid, InWorld(inBody, body->pose));
        }
    }
}

void PhysicsWorld::RefreshMesh(Solid& solid) {
    std::vector<Vector3> corners;
    Guard(solid.collider, [&] { solid.collider->AppendTriangles(corners); });
    if (!std::ranges::all_of(corners, [](Vector3 corner) { return IsFinite(corner); })) {
        Faults::Report(solid.collider, "the collider's position or size is not finite");
        corners.clear();
    }
    if (corners.empty()) {
        _tree.Remove(solid);
        return;
    }

    // Equal corners keep the tree they have. Changed ones get a new tree, so whoever shares the
    // old one can go on using it.
    if (!solid.mesh || solid.mesh->Corners() != corners) {
        solid.mesh = std::make_shared<TriangleTree>(std::move(corners));
    }
    // The bounds have to be set first, since the tree files the solid by them.
    solid.bounds = solid.mesh->GetExtent();
    _tree.Place(solid);
}

void PhysicsWorld::Place(Solid& solid, const Convex& shape) {
    solid.shape = shape;
    solid.bounds = Extent::Of(shape);
    _tree.Place(solid);
}

void PhysicsWorld::Attach(Solid& solid) {
    // This has to come before the layer is read anew, because the old layer tells which tree holds
    // the leaf.
    Detach(solid);
    solid.layer = solid.collider->GetNode()->Layer();
    solid.isTrigger = solid.collider->IsTrigger();

    const Ref<Rigidbody> owner = solid.collider->AttachedBody();
    if (owner && owner->_body->isEnabled) {
        solid.body = owner->_body.get();
        solid.body->solids.push_back(&solid);
    }
}

void PhysicsWorld::Detach(Solid& solid) {
    _tree.Remove(solid);
    if (Body* body = std::exchange(solid.body, nullptr)) {
        std::erase(body->solids, &solid);
        body->needsRebuilding = true;
    }
    // Counted even for a solid without a body. `Attach` passes through here too, so one count
    // covers joining and leaving.
    ++_membershipVersion;
}

void PhysicsWorld::ReattachColliders(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            collider->OnHierarchyChanged();
        }
    }
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        ReattachColliders(*child);
    }
}

// Bodies

void PhysicsWorld::Add(Body& body) {
    body.isEnabled = true;
    Reclassify(body);
}

void PhysicsWorld::Remove(Body& body) {
    body.isEnabled = false;
    body.Stop();
    // `Detach` erases the solid from this very list, so the loop takes the last one until none is
    // left.
    while (!body.solids.empty()) {
        Detach(*body.solids.back());
    }
    Reclassify(body);
}

void PhysicsWorld::MarkStale(Body& body) {
    if (!std::exchange(body.isStale, true)) {
        _staleBodies.emplace_back(body.owner);
    }
}

void PhysicsWorld::Reclassify(Body& body) {
    // The body leaves its lists while `kind` still has the old value, which tells whether it is
    // among the free ones.
    if (body.kind == Body::Kind::Free) {
        _freeBodies.Remove(body);
    }
    if (body.IsSimulated()) {
        std::erase(_simulated, &body);
    }

    const Node& node = *body.owner->GetNode();
    ReattachColliders(node);
    body.isGrounded = false;
    if (!body.isEnabled || body.owner->IsKinematic()) {
        body.kind = Body::Kind::Kinematic;
        return;
    }

    body.kind = body.owner->IsUpright() ? Body::Kind::Upright : Body::Kind::Free;
    if (body.kind == Body::Kind::Free) {
        _freeBodies.Add(body);
    }
    body.depth = DepthOf(node);
    // It goes behind others of equal depth: among depths 0, 1, 1, 2 a new 1 lands before the 2.
    // `AfterPhysics` relies on this order to write a parent's node before its child's.
    _simulated.insert(std::ranges::upper_bound(_simulated, body.depth, {}, &Body::depth), &body);

    // Whatever it did before, it starts from its node.
    body.TeleportTo(body.nodePose.position);
    body.TeleportTo(body.nodePose.rotation);
    body.shown = body.pose;
    FollowNode(body);
}

void PhysicsWorld::FollowNode(Body& body) {
    body.isStale = false;
    if (!body.IsSimulated()) {
        return;
    }

    Node& node = *body.owner->GetNode();
    const BodyPose now = PoseOf(node);
    if (!IsFinite(now.position) || !IsFinite(now.rotation)) {
        Faults::Report(body.owner, "the body's node was given a pose that is not finite");
        // The node goes back to the pose last shown, and the body carries on undisturbed.
        node.SetPose(body.shown.position, body.shown.rotation);
    } else if (now != body.nodePose) {
        // Position and rotation are compared apart, so that a game which only turns the node does
        // not also pull the body back to its blended position.
        if (now.position != body.nodePose.position) {
            body.TeleportTo(body.shown.position = now.position);
        }
        if (now.rotation != body.nodePose.rotation) {
            body.TeleportTo(body.shown.rotation = now.rotation);
        }
        body.nodePose = now;
        PlaceSolids(body);
    }
    body.owner->WatchTransform();
}

void PhysicsWorld::Publish(Body& body) {
    PlaceSolids(body);
    Show(body);
}

void PhysicsWorld::PlaceSolids(const Body& body) {
    for (Solid* solid : body.solids) {
        // Meshes have no shape within the body to place from, and stay where `RefreshMesh` put
        // them.
        if (solid->IsPlaced() && !solid->mesh) {
            Place(*solid, InWorld(solid->shapeInBody, body.pose));
        }
    }
}

/// A body that is stale here has been dragged along by one above it, and is put back.
void PhysicsWorld::Show(Body& body) {
    const BodyPose pose = BlendPoses(body.beforeStep, body.afterStep, Time::PhysicsBlend());
    if (pose != body.shown || body.isStale) {
        Node& node = *body.owner->GetNode();
        node.SetPose(pose.position, pose.rotation);
        body.shown = pose;
        // Read back instead of copied, since the node may return slightly different numbers, which
        // `FollowNode` would take for a move by the game.
        body.nodePose = PoseOf(node);
    }
}

// Contacts

void PhysicsWorld::Add(Contacts& contacts) {
    _contacts.emplace_back(&contacts);
}

void PhysicsWorld::Remove(Contacts& contacts) {
    // The gap is closed by the next step, since this one may be walking the list.
    std::ranges::replace(_contacts, Ref(&contacts), Ref<Contacts>());
}

void PhysicsWorld::CollectSolidsOf(const Node& node, std::vector<const Solid*>& solids) const {
    solids.clear();
    const Ref<Rigidbody> owner = node.Find<Rigidbody>();
    if (owner && owner->_body->isEnabled) {
        solids.assign(owner->_body->solids.begin(), owner->_body->solids.end());
        return;
    }
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider != nullptr && collider->_solid->isEnabled) {
            solids.push_back(collider->_solid.get());
        }
    }
}

// Queries

void PhysicsWorld::Sync() {
    // By index, since mending a bad pose marks more as stale.
    for (std::size_t index = 0; index < _staleBodies.size(); ++index) {
        // The reference is copied because `FollowNode` may add to the list and so move its
        // storage. An entry whose flag is already cleared has been followed since it was queued.
        if (const Ref<Rigidbody> owner = _staleBodies[index]; owner && owner->_body->isStale) {
            FollowNode(*owner->_body);
        }
    }
    _staleBodies.clear();

    for (const Ref<Collider>& collider : _staleColliders) {
        if (collider) {
            Solid& solid = *collider->_solid;
            // Cleared for disabled colliders too, or they could not be queued again once enabled.
            solid.isStale = false;
            if (solid.isEnabled) {
                Refresh(solid);
            }
        }
    }
    _staleColliders.clear();
}

std::span<const Solid*> PhysicsWorld::SolidsNear(const Extent& extent, SolidTree::Filter filter) {
    _near.clear();
    _tree.Collect(extent, filter, _near);
    return _near;
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
    // Both masks are changed, so that the answer is the same from either side: parting layers 3
    // and 5 clears bit 5 in the mask of 3 and bit 3 in the mask of 5.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& bits = _layersMeeting[layer].bits;
        bits = meet ? bits | (1U << other) : bits & ~(1U << other);
    }
    _freeBodies.InvalidateAll();
}

// The step

void PhysicsWorld::BeginFrame() {
    _isStepping = true;
}

void PhysicsWorld::PhysicsStep() {
    Sync();
    MoveBodies(Time::Delta());
    ReportContacts();
}

void PhysicsWorld::AfterPhysics() {
    _isStepping = false;
    // Moves made by game code since the last step are taken in first, because `Show` would write
    // over them.
    Sync();
    for (Body* body : _simulated) {
        Show(*body);
    }
}

void PhysicsWorld::MoveBodies(float seconds) {
    const auto finish = [this](Body& body) {
        // `afterStep` still holds the end of the previous step here, so the colliders of a resting
        // body are not placed again.
        if (body.pose != body.afterStep) {
            PlaceSolids(body);
        }
        // The poses move up by one: from 1 and 2, with the body now at 3, they become 2 and 3.
        body.beforeStep = std::exchange(body.afterStep, body.pose);
        body.pushes.clear();
        body.isDriven = body.isDisturbed = false;
    };

    for (Body* body : _simulated) {
        if (body->kind == Body::Kind::Upright) {
            _motor.Step(*body, seconds);
            // Finished one by one, so that the next body, and the free ones after them, meet these
            // colliders where they now are.
            finish(*body);
        }
    }

    _freeBodies.Step(seconds);
    for (Body* body : _simulated) {
        if (body->kind == Body::Kind::Free) {
            finish(*body);
        }
    }
}

void PhysicsWorld::ReportContacts() {
    RemoveEmpty(_contacts);
    // All of them sense before the first one reports, so that a handler's changes to the scene do
    // not alter what the others find.
    for (const Ref<Contacts>& contacts : _contacts) {
        contacts->Sense();
    }

    // Handlers may add to the list; those additions have sensed nothing yet.
    const std::size_t count = _contacts.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Copied and tested, since a handler may lengthen the list or empty a place in it.
        if (const Ref<Contacts> contacts = _contacts[index]) {
            contacts->Report();
        }
    }
}

} // namespace engine

#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/FreeBodies.h"
#include "engine/physics/simulation/SolidTree.h"
#include "engine/physics/simulation/UprightMotor.h"
#include "engine/scene/Service.h"

#include <span>

namespace engine {

/// Keeps the simulation in step with the scene, and runs it. Changes to nodes are only noted as
/// they happen; `Sync` takes them in before each query and each step.
class PhysicsWorld final : public System {
public:
    static constexpr int priority = -2000;

    PhysicsWorld();

    // Colliders

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void MarkStale(Solid& solid);

    // Bodies

    void Add(Body& body);
    void Remove(Body& body);
    void MarkStale(Body& body);

    /// Follows a change between kinematic, upright and free.
    void Reclassify(Body& body);

    /// Teleports the body to wherever its node was put.
    void FollowNode(Body& body);

    /// Brings a body's colliders and node to its pose.
    void Publish(Body& body);

    FreeBodies& GetFreeBodies() { return _freeBodies; }

    // Contacts

    void Add(Contacts& contacts);
    void Remove(Contacts& contacts);

    /// Changes whenever `CollectSolidsOf` might give another answer.
    std::uint64_t MembershipVersion() const { return _membershipVersion; }

    /// The node's own colliders, and those of the body on it.
    void CollectSolidsOf(const Node& node, std::vector<const Solid*>& solids) const;

    // Queries

    void Sync();

    /// As of the last `Sync`, and good until the next call.
    std::span<const Solid*> SolidsNear(const Extent& extent, SolidTree::Filter filter);

    /// Counts every move of every collider.
    std::uint64_t Placings() const { return _tree.Placings(); }

    LayerMask LayersMeeting(int layer) const { return _layersMeeting[layer]; }
    void SetLayersMeet(int first, int second, bool meet);

    /// Whether the frame is at its physics steps, and has yet to reach its frame steps.
    bool IsStepping() const { return _isStepping; }

private:
    void BeginFrame() override;
    void PhysicsStep() override;
    void AfterPhysics() override;

    void Refresh(Solid& solid);
    void RefreshMesh(Solid& solid);
    void Place(Solid& solid, const Convex& shape);
    void Attach(Solid& solid);
    void Detach(Solid& solid);
    void ReattachColliders(const Node& node);

    void PlaceSolids(const Body& body);
    void Show(Body& body);
    void MoveBodies(float seconds);
    void ReportContacts();

    SolidTree _tree;
    UprightMotor _motor{*this};
    FreeBodies _freeBodies{*this};
    std::array<LayerMask, Layers::count> _layersMeeting;

    std::vector<Body*> _simulated; ///< Parents first.
    std::vector<Ref<Contacts>> _contacts;
    std::vector<Ref<Collider>> _staleColliders;
    std::vector<Ref<Rigidbody>> _staleBodies;
    std::vector<const Solid*> _near;

    std::uint64_t _nextOrder = 1;
    std::uint64_t _membershipVersion = 1;
    bool _isStepping = false;
};

} // namespace engine

#include "engine/physics/simulation/FreeBodies.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/JointLink.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/physics/simulation/StandIn.h"

namespace engine {
namespace {

/// Limbs are thin and the ground has no depth, so they move in short steps.
constexpr int subSteps = 4;

/// How far around a body, beyond its travel, colliders get a stand-in.
constexpr float standInReach = 0.5f;

/// Contacts and collision algorithms kept ready in pools, where the library's default of 4,096 of
/// each made 4.4 MB, written through when the world is made, in the frame of the first fall. A
/// few ragdolls and tumbling props meet far fewer pairs; past the pools they come from the heap.
constexpr int pooledPairs = 256;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledPairs;
    return info;
}

} // namespace

// The world keeps pointers to the other members, so it is declared last: made after them and
// destroyed before them.
struct FreeBodies::Dynamics {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

FreeBodies::FreeBodies(PhysicsWorld& world) : _world(world) {}

FreeBodies::~FreeBodies() = default;

void FreeBodies::Add(Body& body) {
    _entries.push_back({&body, nullptr});
}

void FreeBodies::Remove(Body& body) {
    // Links refer to tumblers, so they have to go before the erasure below destroys one.
    InvalidateJoints();
    std::erase_if(_entries, [&](const Entry& entry) { return entry.body == &body; });
    if (_entries.empty()) {
        _standIns.clear();
    }
}

void FreeBodies::Add(CharacterJoint& joint) {
    _joints.emplace_back(&joint);
    InvalidateJoints();
}

void FreeBodies::Remove(CharacterJoint& joint) {
    std::erase(_joints, &joint);
    InvalidateJoints();
}

void FreeBodies::InvalidateJoints() {
    _links.clear();
    _areLinksMade = false;
}

void FreeBodies::InvalidateAll() {
    _standIns.clear();
    for (Entry& entry : _entries) {
        entry.body->needsRebuilding = true;
    }
}

void FreeBodies::Step(float seconds) {
    if (_entries.empty()) {
        return;
    }
    if (!_dynamics) {
        _dynamics = std::make_unique<Dynamics>();
        _dynamics->world.setGravity(ToBullet(Physics::gravity));
    }

    MakeTumblers();
    MakeLinks();
    for (Entry& entry : _entries) {
        entry.tumbler->TakeFrom(*entry.body);
    }
    for (const std::unique_ptr<JointLink>& link : _links) {
        link->FollowHolder();
    }
    UpdateStandIns(seconds);

    // While every tumbler sleeps, Bullet is not stepped and the bodies keep their poses.
    if (std::ranges::any_of(_entries, &Tumbler::IsAwake, &Entry::tumbler)) {
        for (int step = 0; step < subSteps; ++step) {
            // With 0 as its limit of substeps, Bullet advances by exactly the time given instead
            // of saving it up for fixed steps: a step of 0.02 s becomes four of 0.005 s.
            _dynamics->world.stepSimulation(seconds / subSteps, 0);
        }
        for (Entry& entry : _entries) {
            entry.tumbler->GiveTo(*entry.body);
        }
    }
}

void FreeBodies::MakeTumblers() {
    for (Entry& entry : _entries) {
        // The exchange stands first so that the mark is cleared even when there is no tumbler yet;
        // otherwise a new body would be built again in the next step.
        if (std::exchange(entry.body->needsRebuilding, false) || !entry.tumbler) {
            InvalidateJoints();
            entry.tumbler = std::make_unique<Tumbler>(_dynamics->world, *entry.body, _world);
        }
    }
}

void FreeBodies::MakeLinks() {
    if (std::exchange(_areLinksMade, true)) {
        return;
    }
    for (const Ref<CharacterJoint>& joint : _joints) {
        Tumbler* limb = FindTumbler(joint->Find<Rigidbody>().Get());
        Tumbler* holder = FindTumbler(joint->ConnectedBody().Get());
        // A joint is passed over if its own body is not free or both ends are the same body. A
        // null holder is allowed, and the link then uses its peg.
        if (limb != nullptr && limb != holder) {
            _links.push_back(std::make_unique<JointLink>(_dynamics->world, *joint, *limb, holder));
        }
    }
}

Tumbler* FreeBodies::FindTumbler(const Object* owner) const {
    const auto found = std::ranges::find_if(
        _entries, [owner](const Entry& entry) { return entry.body->owner == owner; });
    return found != _entries.end() ? found->tumbler.get() : nullptr;
}

void FreeBodies::UpdateStandIns(float seconds) {
    for (auto& [order, standIn] : _standIns) {
        standIn->isWanted = false;
    }

    for (const Entry& entry : _entries) {
        const Extent reach = entry.tumbler->Reach(seconds).Grown(standInReach);
        for (const Solid* solid : _world.SolidsNear(reach, {entry.tumbler->LayersMet(), {}})) {
            if (solid->body != nullptr && solid->body->kind == Body::Kind::Free) {
                continue;
            }
            std::unique_ptr<StandIn>& standIn = _standIns[solid->order];
            if (!standIn || !standIn->Follow(*solid)) {
                standIn = std::make_unique<StandIn>(_dynamics->world, *solid,
                                                    _world.LayersMeeting(solid->layer));
            }
            standIn->isWanted = true;
        }
    }

    // What no body reached in this step still has its flag cleared from above, and goes.
    std::erase_if(_standIns, [](const auto& entry) { return !entry.second->isWanted; });
}

} // namespace engine

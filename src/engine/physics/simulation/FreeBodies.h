#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class CharacterJoint;
class JointLink;
class PhysicsWorld;
class StandIn;
class Tumbler;
struct Body;

/// Simulates the bodies that tumble, and their joints. The library's world holds only them and a
/// stand-in for each collider near them, so a scene without any pays nothing.
class FreeBodies {
public:
    explicit FreeBodies(PhysicsWorld& world);
    ~FreeBodies();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    /// Has them made afresh in the next step.
    void InvalidateJoints();
    void InvalidateAll();

    void Step(float seconds);

private:
    struct Dynamics;

    struct Entry {
        Body* body = nullptr;
        std::unique_ptr<Tumbler> tumbler;
    };

    void MakeTumblers();
    void MakeLinks();
    Tumbler* FindTumbler(const Object* owner) const;
    void UpdateStandIns(float seconds);

    PhysicsWorld& _world;
    std::vector<Ref<CharacterJoint>> _joints;
    bool _areLinksMade = false;

    // In this order, so that each is gone before what it refers to.
    std::unique_ptr<Dynamics> _dynamics;
    std::map<std::uint64_t, std::unique_ptr<StandIn>> _standIns; ///< By their colliders' order.
    std::vector<Entry> _entries;
    std::vector<std::unique_ptr<JointLink>> _links;
};

} // namespace engine

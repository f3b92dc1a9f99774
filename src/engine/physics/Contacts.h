#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Two solid colliders that touch.
struct Collision {
    Ref<Collider> collider; ///< The other party.
    Vector3 point;
    Vector3 normal; ///< Away from the other party.
};

/// Tells what touches a node's colliders, and those of the body on that node:
///
///     Contacts::Of(this).onTriggerStay.Add(this, &Collector::PickUp);
///
/// Trigger events need one of the two colliders to be a trigger, and one to belong to a body;
/// collision events need a body that physics moves. Both obey the layer-pair table.
///
/// The events come after each physics step. Stay comes in every step of a contact, the first
/// included. A collider that is switched off leaves; one that is destroyed goes without a word, as
/// does everything when this node is deactivated. Handlers may deactivate or destroy either side.
class Contacts final : public Component {
public:
    static void Describe(Type<Contacts>& type);

    /// The one on the component's node, added if need be.
    static Contacts& Of(const Component* component);

    /// What is on other layers goes unnoticed, and costs nothing.
    LayerMask layers = LayerMask::All();

    Event<Ref<Collider>> onTriggerEnter;
    Event<Ref<Collider>> onTriggerStay;
    Event<Ref<Collider>> onTriggerExit;

    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;
    Event<const Collision&> onCollisionExit;

private:
    friend class PhysicsWorld;

    struct Touch {
        static std::uint64_t OrderOf(const Solid& other, bool isTrigger);

        std::uint64_t order = 0;
        bool isTrigger = false;
        Collision collision;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Sense();
    void SenseAround(const Solid& own, bool wantsTriggers, bool wantsCollisions);
    bool IsStillInside(const Solid& own, const Solid& other) const;
    void Report();
    void Raise(const Touch& touch, const Event<Ref<Collider>>& onTrigger,
               const Event<const Collision&>& onCollision) const;

    /// Each by ascending order.
    std::vector<Touch> _touches;
    std::vector<Touch> _earlierTouches;

    std::vector<const Solid*> _ownSolids;
    std::uint64_t _ownSolidsVersion = 0;
    std::uint64_t _sensedAt = 0; ///< The world's count of placings; 0 to take nothing on trust.
    bool _hasLapsed = false;
};

} // namespace engine

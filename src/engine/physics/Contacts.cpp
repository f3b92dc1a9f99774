/*
 * Finds what touches the node's solids and turns the difference from the step before into enter,
 * stay and exit events. `Sense` fills a sorted list of touches and keeps the previous one, and
 * `Report` then compares the two. `Sense` must therefore run before `Report`, and both lists must
 * stay sorted by `order`.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

/// Solid colliders this near to each other count as touching.
constexpr float contactGap = 0.02f;

bool IsMovedByPhysics(const Solid& solid) {
    return solid.body != nullptr && solid.body->IsSimulated();
}

} // namespace

std::uint64_t Contacts::Touch::OrderOf(const Solid& other, bool isTrigger) {
    // The lowest bit keeps the two kinds of touch apart: a solid of order 7 gives 14 for a
    // collision and 15 for a trigger touch.
    return other.order * 2 + (isTrigger ? 1 : 0);
}

SKERRY_REGISTER(Contacts);

void Contacts::Describe(Type<Contacts>& type) {
    type.Field("layers", &Contacts::layers);
    type.Field("onTriggerEnter", &Contacts::onTriggerEnter);
    type.Field("onTriggerStay", &Contacts::onTriggerStay);
    type.Field("onTriggerExit", &Contacts::onTriggerExit);
    type.Field("onCollisionEnter", &Contacts::onCollisionEnter);
    type.Field("onCollisionStay", &Contacts::onCollisionStay);
    type.Field("onCollisionExit", &Contacts::onCollisionExit);
}

Contacts& Contacts::Of(const Component* component) {
    return *component->GetNode()->FindOrAdd<Contacts>();
}

void Contacts::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Contacts::OnDisable() {
    _hasLapsed = true;
    Service<PhysicsWorld>().Remove(*this);
}

void Contacts::Sense() {
    std::swap(_touches, _earlierTouches);
    _touches.clear();
    // After a spell of being disabled, old touches are forgotten: they raise no exit, and whatever
    // still touches enters anew.
    if (std::exchange(_hasLapsed, false)) {
        _earlierTouches.clear();
    }

    const PhysicsWorld& world = Service<PhysicsWorld>();
    // The list holds bare pointers, so it is collected again whenever the world's membership
    // changes. Zeroing `_sensedAt` also stops `IsStillInside` from relying on earlier results.
    if (_ownSolidsVersion != world.MembershipVersion()) {
        _ownSolidsVersion = world.MembershipVersion();
        world.CollectSolidsOf(*GetNode(), _ownSolids);
        _sensedAt = 0;
    }

    const bool wantsTriggers = onTriggerEnter.HasListeners() || onTriggerStay.HasListeners() ||
                               onTriggerExit.HasListeners();
    const bool wantsCollisions = onCollisionEnter.HasListeners() ||
                                 onCollisionStay.HasListeners() || onCollisionExit.HasListeners();
    for (const Solid* own : _ownSolids) {
        if (own->IsPlaced()) {
            SenseAround(*own, wantsTriggers, wantsCollisions);
        }
    }
    // Set only after the loop, as `IsStillInside` compares against the count from the previous
    // sensing.
    _sensedAt = world.Placings();

    // Something that touches two of the node's colliders is reported once.
    std::ranges::sort(_touches, {}, &Touch::order);
    const auto repeats = std::ranges::unique(_touches, {}, &Touch::order);
    _touches.erase(repeats.begin(), repeats.end());
}

void Contacts::SenseAround(const Solid& own, bool wantsTriggers, bool wantsCollisions) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    const LayerMask met{layers.bits & world.LayersMeeting(own.layer).bits};
    // A trigger of our own makes trigger touches even with solid colliders, so the trigger
    // listeners decide whether those are looked for. Without listeners the mask is empty.
    const bool wantsSolids = own.isTrigger ? wantsTriggers : wantsCollisions;
    const SolidTree::Filter filter{wantsSolids ? met : LayerMask{},
                                   wantsTriggers ? met : LayerMask{}};

    for (const Solid* other : world.SolidsNear(own.bounds.Grown(contactGap), filter)) {
        // Parts of one body, or two things that are both part of none.
        if (other->body == own.body) {
            continue;
        }

        if (own.isTrigger || other->isTrigger) {
            if (IsStillInside(own, *other) || own.Overlaps(*other)) {
                _touches.push_back({Touch::OrderOf(*other, true), true, {other->collider}});
            }
        } else if (IsMovedByPhysics(own) || IsMovedByPhysics(*other)) {
            // Shapes need not overlap to touch: a box resting 0.01 above the floor is within the
            // gap of 0.02.
            const Separation apart = own.SeparationFrom(*other, contactGap);
            if (apart.distance <= contactGap) {
                _touches.push_back({Touch::OrderOf(*other, false),
                                    false,
                                    {other->collider, apart.point, apart.normal}});
            }
        }
    }
}

/// Spares the test of shapes for the many things that just lie in a zone.
bool Contacts::IsStillInside(const Solid& own, const Solid& other) const {
    // A touch does not record which of our solids it belongs to, so this holds for a single one
    // only. With `_sensedAt` 12 and placings at 9 and 12, the earlier result stands; a placing at
    // 13 needs a new test.
    return _ownSolids.size() == 1 && std::max(own.placedAt, other.placedAt) <= _sensedAt &&
           std::ranges::binary_search(_earlierTouches, Touch::OrderOf(other, true), {},
                                      &Touch::order);
}

void Contacts::Report() {
    // When both lists have the same orders, as in a lasting contact, no touch needs a search.
    const bool isUnchanged =
        std::ranges::equal(_touches, _earlierTouches, {}, &Touch::order, &Touch::order);
    const auto isAmong = [isUnchanged](const std::vector<Touch>& touches, const Touch& touch) {
        return isUnchanged || std::ranges::binary_search(touches, touch.order, {}, &Touch::order);
    };
    const auto isPresent = [](const Touch& touch) {
        return touch.collision.collider && touch.collision.collider->IsActiveAndEnabled();
    };

    // Exits come before enters. A destroyed collider leaves a null reference and is passed over.
    for (const Touch& touch : _earlierTouches) {
        if (touch.collision.collider && !isAmong(_touches, touch)) {
            Raise(touch, onTriggerExit, onCollisionExit);
        }
    }

    for (Touch& touch : _touches) {
        if (!isAmong(_earlierTouches, touch)) {
            if (isPresent(touch)) {
                Raise(touch, onTriggerEnter, onCollisionEnter);
            } else {
                // It never entered, so it must not leave.
                touch.collision.collider = nullptr;
            }
        }
        // Asked again because an enter handler may have just switched off or destroyed the other
        // collider.
        if (isPresent(touch)) {
            Raise(touch, onTriggerStay, onCollisionStay);
        }
    }
}

void Contacts::Raise(const Touch& touch, const Event<Ref<Collider>>& onTrigger,
                     const Event<const Collision&>& onCollision) const {
    // A handler that disables this component sets the flag through `OnDisable`, which silences the
    // rest of the report.
    if (_hasLapsed) {
        return;
    }
    if (touch.isTrigger) {
        onTrigger(touch.collision.collider);
    } else {
        onCollision(touch.collision);
    }
}

} // namespace engine

#include "framework/relays/CollisionEventRelay.h"

namespace Nerith::Core {

SKERRY_REGISTER(CollisionEventRelay);

void CollisionEventRelay::Describe(Type<CollisionEventRelay>& type) {
    type.Base<ContactRelay>();
    type.Field("onCollisionEnter", &CollisionEventRelay::onCollisionEnter);
    type.Field("onCollisionStay", &CollisionEventRelay::onCollisionStay);
    type.Field("onCollisionExit", &CollisionEventRelay::onCollisionExit);
}

void CollisionEventRelay::OnCreate() {
    const auto relayTo = [this](const Event<const Collision&>& event) {
        return [this, &event](const Collision& other) {
            if (Accepts(*other.collider)) {
                event(other);
            }
        };
    };

    Contacts& contacts = Contacts::Of(this);
    contacts.onCollisionEnter.Add(this, relayTo(onCollisionEnter));
    contacts.onCollisionStay.Add(this, relayTo(onCollisionStay));
    contacts.onCollisionExit.Add(this, relayTo(onCollisionExit));
}

} // namespace Nerith::Core

#include "framework/relays/TriggerEventRelay.h"

namespace Nerith::Core {

SKERRY_REGISTER(TriggerEventRelay);

void TriggerEventRelay::Describe(Type<TriggerEventRelay>& type) {
    type.Base<ContactRelay>();
    type.Field("onTriggerEnter", &TriggerEventRelay::onTriggerEnter);
    type.Field("onTriggerStay", &TriggerEventRelay::onTriggerStay);
    type.Field("onTriggerExit", &TriggerEventRelay::onTriggerExit);
}

void TriggerEventRelay::OnCreate() {
    const auto relayTo = [this](const Event<Ref<Collider>>& event) {
        return [this, &event](Ref<Collider> other) {
            if (Accepts(*other)) {
                event(other);
            }
        };
    };

    Contacts& contacts = Contacts::Of(this);
    contacts.onTriggerEnter.Add(this, relayTo(onTriggerEnter));
    contacts.onTriggerStay.Add(this, relayTo(onTriggerStay));
    contacts.onTriggerExit.Add(this, relayTo(onTriggerExit));
}

} // namespace Nerith::Core

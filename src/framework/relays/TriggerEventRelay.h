#pragma once

#include "framework/relays/ContactRelay.h"

namespace Nerith::Core {

/// Passes on what enters, stays in and leaves the triggers of its node, or the triggers that its
/// node is in.
class TriggerEventRelay final : public ContactRelay {
public:
    static void Describe(Type<TriggerEventRelay>& type);

    Event<Ref<Collider>> onTriggerEnter;
    Event<Ref<Collider>> onTriggerStay;
    Event<Ref<Collider>> onTriggerExit;

private:
    void OnCreate() override;
};

} // namespace Nerith::Core

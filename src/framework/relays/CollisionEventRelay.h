#pragma once

#include "framework/relays/ContactRelay.h"

namespace Nerith::Core {

/// Passes on what its node bumps into, stays against and parts from.
class CollisionEventRelay final : public ContactRelay {
public:
    static void Describe(Type<CollisionEventRelay>& type);

    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;
    Event<const Collision&> onCollisionExit;

private:
    void OnCreate() override;
};

} // namespace Nerith::Core

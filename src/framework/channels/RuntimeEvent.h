#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// A signal that is an asset, so that whoever raises it and whoever hears it need not meet.
class RuntimeEvent final : public Asset {
public:
    static void Describe(Type<RuntimeEvent>& type);

    void RaiseEvent() { OnEventRaised(); }

    Event<> OnEventRaised;
};

} // namespace Nerith::Core

/*
 * Registers the event asset and exposes `RaiseEvent` as a named operation.
 */
#include "framework/channels/RuntimeEvent.h"

namespace Nerith::Core {

SKERRY_REGISTER(RuntimeEvent);

void RuntimeEvent::Describe(Type<RuntimeEvent>& type) {
    type.Operation("RaiseEvent", &RuntimeEvent::RaiseEvent);
}

} // namespace Nerith::Core

/*
 * Registers Tractor with the engine and exposes Dig by name.
 */
#include "game/vehicles/trucks/Tractor.h"

namespace game {

SKERRY_REGISTER(Tractor);

void Tractor::Describe(Type<Tractor>& type) {
    type.Operation("Dig", &Tractor::Dig);
}

} // namespace game

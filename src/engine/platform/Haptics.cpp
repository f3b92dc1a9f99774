/*
 * Passes impulses to the OnImpulse() listeners while the switch is on. Only Impulse() consults the
 * switch, so raising the event directly would bypass it.
 */
#include "engine/platform/Haptics.h"

#include "engine/base/Resettable.h"

namespace engine {

namespace {

Resettable<bool> hapticsEnabled{true};
Resettable<Event<HapticStrength>> hapticImpulses;

} // namespace

void Haptics::Impulse(HapticStrength strength) {
    if (IsEnabled()) {
        OnImpulse()(strength);
    }
}

bool Haptics::IsEnabled() {
    return *hapticsEnabled;
}

void Haptics::SetEnabled(bool enabled) {
    hapticsEnabled = enabled;
}

Event<HapticStrength>& Haptics::OnImpulse() {
    return *hapticImpulses;
}

} // namespace engine

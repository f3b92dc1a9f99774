#pragma once

#include "engine/base/Event.h"

namespace engine {

enum class HapticStrength { Light, Medium, Heavy };

/// Short taps felt through the device. The host listens, and plays or records them.
class Haptics {
public:
    /// Does nothing while the switch is off.
    static void Impulse(HapticStrength strength);

    /// On when the app starts.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    static Event<HapticStrength>& OnImpulse();
};

} // namespace engine

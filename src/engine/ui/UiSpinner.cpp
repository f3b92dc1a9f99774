/*
 * Adds speed times real seconds to its node's turn each frame; normalising keeps rounding errors
 * from building up in the rotation.
 */
#include "engine/ui/UiSpinner.h"

#include "engine/base/Time.h"

namespace engine {

SKERRY_REGISTER(UiSpinner);

void UiSpinner::Describe(Type<UiSpinner>& type) {
    type.Field("speed", &UiSpinner::speed);
}

void UiSpinner::OnFrame() {
    const Quaternion turn = AngleAxis(speed * Time::RealDelta(), axis::forward);
    GetNode()->SetLocalRotation(Normalized(GetNode()->LocalRotation() * turn));
}

} // namespace engine

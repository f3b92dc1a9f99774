/*
 * Guards the SDK call with a shared flag, so later scenes send nothing more.
 */
#include "game/analytics/TrackGameStart.h"

#include "sdk/core/ZorvanKit.h"

namespace game {

SKERRY_REGISTER(TrackGameStart);

void TrackApplicationLoaded::Track() {
    if (!std::exchange(*alreadyTracked, true)) {
        ZorvanKit::trackApplicationLoaded();
    }
}

} // namespace game

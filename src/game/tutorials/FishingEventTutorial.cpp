/*
 * Gives the fishing lesson where the game config enables it: a camera look at the spot, then an
 * arrow that leads there. It leaves the random events alone, as it does not override that hook.
 */
#include "game/tutorials/FishingEventTutorial.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/Player_Guide.h"
#include "game/guidance/CameraGuideHelper.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

SKERRY_REGISTER(FishingEventTutorial);

void FishingEventTutorial::Describe(Type<FishingEventTutorial>& type) {
    type.Base<EventTutorial>();
    type.Field("delay", &FishingEventTutorial::delay);
    type.Field("_targetBuilding", &FishingEventTutorial::_targetBuilding).Required();
}

bool FishingEventTutorial::IsRelevant() const {
    return ZorvanKit::gameConfig().enable_fishing != 0;
}

Routine FishingEventTutorial::Teach() {
    constexpr float lookSeconds = 2;

    co_await GameSeconds(delay);
    co_await UntilCameraIsFree();
    CameraGuideHelper::FocusOnTarget(_targetBuilding, true, lookSeconds);
    // Waits out the whole look, so the arrow is set once the time for it is over.
    co_await GameSeconds(lookSeconds);

    // Fishing there takes both off again.
    const Ref<Player_Guide> guide = PlayerBehaviour::Get()->playerGuide();
    guide->eventCompassLock = true;
    // The lesson ends here, without waiting for the player to arrive.
    guide->SetPlayerCustomArrowTarget(_targetBuilding);
}

} // namespace game

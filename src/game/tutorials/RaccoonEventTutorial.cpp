/*
 * Teaches the raccoon event by staging one. It fills a generator with money, turns the camera to
 * the spawn point, has the controller spawn a raccoon there, and waits until that raccoon is dead
 * or gone. The base class keeps the controller disabled meanwhile, so the spawn is asked for
 * directly.
 */
#include "game/tutorials/RaccoonEventTutorial.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/Player_Guide.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/resources/ResourceData.h"
#include "game/resources/producers/ResourceGenerator.h"
#include "game/stage/OpenBuildingsSequenceController.h"

namespace game {

SKERRY_REGISTER(RaccoonEventTutorial);

void RaccoonEventTutorial::Describe(Type<RaccoonEventTutorial>& type) {
    type.Base<EventTutorial>();
    type.Field("_startDelay", &RaccoonEventTutorial::_startDelay);
    type.Field("_targetBuilding", &RaccoonEventTutorial::_targetBuilding).Required();
    type.Field("_spawnBuilding", &RaccoonEventTutorial::_spawnBuilding).Required();
    type.Field("_spawnPointRaccoon", &RaccoonEventTutorial::_spawnPointRaccoon).Required();
    type.Field("fxSpawn", &RaccoonEventTutorial::fxSpawn).Required();
}

bool RaccoonEventTutorial::IsRelevant() const {
    return DiNodeExternal::Get<RaccoonEventController>()->IsEventActive();
}

void RaccoonEventTutorial::SetRandomEventsOn(bool on) const {
    DiNodeExternal::Get<RaccoonEventController>()->SetEnabled(on);
}

Routine RaccoonEventTutorial::Teach() {
    constexpr float lookSeconds = 4;
    constexpr float cameraTravelSeconds = 1;
    constexpr float effectSeconds = 5;

    // A target that carries an opening sequence may set off a guide camera look when built, and
    // that look is let end first.
    if (_targetBuilding->Find<OpenBuildingsSequenceController>()) {
        co_await Until([] { return !OpenBuildingsSequenceController::IsGuideCameraRunning(); });
    }
    const Ref<Player_Guide> guide = PlayerBehaviour::Get()->playerGuide();
    // Held from before the bait is laid until the look at the raccoon is over.
    guide->eventCompassLock = true;
    LayBait();

    co_await GameSeconds(_startDelay);
    co_await UntilCameraIsFree();
    CameraGuideHelper::FocusOnTarget(_spawnPointRaccoon, true, lookSeconds);
    co_await GameSeconds(cameraTravelSeconds);

    const Vector3 den = _spawnPointRaccoon->Position();
    Destroy(Instantiate(fxSpawn, den), effectSeconds);
    const Ref<Raccoon> raccoon =
        DiNodeExternal::Get<RaccoonEventController>()->SpawnRaccoonOnPosition(den);
    // Counted from the spawn, which comes 1 second after the look was asked for. The compass is
    // thus released at 5 seconds, after the 4-second look.
    co_await GameSeconds(lookSeconds);

    guide->eventCompassLock = false;
    // The reference is tested first, because the raccoon may already have been removed.
    co_await Until([raccoon] { return !raccoon || raccoon->isDead(); });
}

void RaccoonEventTutorial::LayBait() const {
    const auto generator = _spawnBuilding->FindInChildren<ResourceGenerator>();
    // With no generator, or a paused one, there is no bait and the lesson goes on without it.
    if (generator && !generator->IsPaused()) {
        // The amount is the free space, so the store is filled and not overfilled: with 8 places
        // free, 8 are made.
        generator->GetResourceCargo()->GenerateResources(ResourceData::Named("Money"),
                                                         generator->GetFreeSpaceCount());
    }
}

} // namespace game

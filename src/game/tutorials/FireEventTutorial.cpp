/*
 * Teaches the fire event on one chosen building. After a delay it turns the camera there, lights
 * the fire and shows the marked zone, then polls each frame until the fire is out or the player's
 * interaction begins.
 */
#include "game/tutorials/FireEventTutorial.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/guidance/CameraGuideHelper.h"

namespace game {

SKERRY_REGISTER(FireEventTutorial);

void FireEventTutorial::Describe(Type<FireEventTutorial>& type) {
    type.Base<EventTutorial>();
    type.Field("_startDelay", &FireEventTutorial::_startDelay);
    type.Field("_targetBuilding", &FireEventTutorial::_targetBuilding).Required();
    type.Field("_tutorZone", &FireEventTutorial::_tutorZone).Required();
}

bool FireEventTutorial::IsRelevant() const {
    return DiNodeExternal::Get<BuildingEventsController>()->EventTypeExist(BuildingEventEnum::Fire);
}

void FireEventTutorial::SetRandomEventsOn(bool on) const {
    // This switches the whole controller, which also knows the Virus type, and not fires alone.
    DiNodeExternal::Get<BuildingEventsController>()->SetEnabled(on);
}

Routine FireEventTutorial::Teach() {
    constexpr float lookSeconds = 2;
    constexpr float cameraTravelSeconds = 1;

    co_await GameSeconds(_startDelay);
    co_await UntilCameraIsFree();
    CameraGuideHelper::FocusOnBuilding(_targetBuilding, lookSeconds);
    // Half of the two-second look is left for the camera to arrive, so the fire starts in view.
    co_await GameSeconds(cameraTravelSeconds);

    const Ref<BuildingEventHolder> holder = _targetBuilding->stateController();
    _tutorZone->SetActive(true);
    holder->SetBuildingState(BuildingEventEnum::Fire, true);

    // The firemen may get there first.
    const auto work = PlayerBehaviour::Get()->host->buildingInteraction;
    // Either condition ends the wait. Without the first, a fire put out by others would keep the
    // lesson going.
    while (holder->IsIn(BuildingEventEnum::Fire) && !work->InteractionAnimRunning()) {
        co_await NextFrame();
    }
    _tutorZone->SetActive(false);
}

} // namespace game

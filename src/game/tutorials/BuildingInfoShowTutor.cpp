/*
 * Shows a building's info card after it is built on the first loop. The first frame decides
 * whether to listen to the building at all; its event then starts a routine that waits for the
 * guide camera, a short pause and the other popups, in that order.
 */
#include "game/tutorials/BuildingInfoShowTutor.h"

#include "framework/screens/UIManager.h"
#include "framework/stages/ILevelLoader.h"
#include "game/buildings/services/PoliceStation.h"
#include "game/buildings/services/ServiceStation.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/screens/BuildingTutorialPopup.h"
#include "game/screens/ScreenTurns.h"
#include "game/stage/OpenBuildingsSequenceController.h"

namespace game {

SKERRY_REGISTER(BuildingInfoShowTutor);

void BuildingInfoShowTutor::Describe(Type<BuildingInfoShowTutor>& type) {
    type.Field("_building", &BuildingInfoShowTutor::_building).Required();
}

void BuildingInfoShowTutor::OnFirstFrame() {
    if (!IsOfUse()) {
        SetEnabled(false);
    } else if (DiNodeExternal::Get<ILevelInfo>()->loopsCount() == 0) {
        _building->onUpgradeNotLoaded.Add(this, &BuildingInfoShowTutor::ShowTutor);
    }
}

// A fire station needs the Fire event, a hospital the Virus event, and a police station an active
// raccoon event. Buildings of other kinds always pass.
bool BuildingInfoShowTutor::IsOfUse() const {
    const auto schedule = DiNodeExternal::Get<BuildingEventsController>();
    if (_building.As<FireStation>()) {
        return schedule->EventTypeExist(BuildingEventEnum::Fire);
    }
    if (_building.As<Hospital>()) {
        return schedule->EventTypeExist(BuildingEventEnum::Virus);
    }
    return !_building.As<PoliceStation>() ||
           DiNodeExternal::Get<RaccoonEventController>()->IsEventActive();
}

void BuildingInfoShowTutor::ShowTutor(int level) {
    // Upgrades to level 1 and above show no card.
    if (level == 0) {
        Start(ShowWhenCameraRests());
    }
}

Routine BuildingInfoShowTutor::ShowWhenCameraRests() const {
    constexpr float pause = 0.4f;

    if (FindInParents<OpenBuildingsSequenceController>()) {
        co_await Until([] { return !OpenBuildingsSequenceController::IsGuideCameraRunning(); });
    }
    co_await GameSeconds(pause);
    const Ref<BuildingTutorialPopup> popup = UIManager::GetModule<BuildingTutorialPopup>();
    // Not for the card itself: each building's is seen, one after the other.
    co_await Until([] { return ScreenTurns::MayShow(Turn::BuildingCard); });
    // Filled only now, after the last wait. Two buildings may be waiting for the same popup, and
    // filling it earlier would let one replace the other's text.
    popup->FillInfo(_building->infoData);
    popup->Show();
}

} // namespace game

/*
 * Leads the camera to the goods and on to the customer when a delivery starts. It listens only
 * while loopsCount is 0, and the saved _done flag keeps it to one showing. The stops are gathered
 * at once, but the tour waits until the camera is unlocked.
 */
#include "game/events/deliveries/DeliverTutor.h"

#include "framework/stages/ILevelLoader.h"
#include "game/buildings/entertainment/EntertainmentBuilding.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/guidance/CameraGuideHelper.h"

namespace game {

SKERRY_REGISTER(DeliverTutor);

void DeliverTutor::OnCreate() {
    _eventsCollection = DiNodeExternal::Get<GameEventsCollection>();
    _deliverController = DiNodeExternal::Get<DeliverEventController>();
}

void DeliverTutor::OnFirstFrame() {
    if (DiNodeExternal::Get<ILevelInfo>()->loopsCount() == 0) {
        _eventsCollection->OnEventTypeStarted.Add(this, &DeliverTutor::OnEventTypeStarted);
    }
}

void DeliverTutor::OnEventTypeStarted(GameEventType type) {
    // The type is tested first, so that another kind of event does not use up the one showing.
    if (type != GameEventType::Deliver || std::exchange(_done, true)) {
        return;
    }

    std::vector<Ref<Node>> stops;
    for (const auto& venue : DeliverEventController::GetAvailableEntertainmentBuildings()) {
        if (venue->resourceGenerator()->HasAnyResource()) {
            stops.emplace_back(venue->resourceGenerator()->GetResourceCargo()->GetNode());
            // One place with goods is enough. If there is none, the tour has the delivery point
            // alone.
            break;
        }
    }

    if (const auto points = _deliverController->GetEnabledDeliverPoints(); !points.empty()) {
        stops.emplace_back(points.front()->GetNode());
        Start(ShowTheWay(std::move(stops)));
    }
}

// Takes the list by value, because the routine outlives the handler that built it.
Routine DeliverTutor::ShowTheWay(std::vector<Ref<Node>> stops) {
    co_await Until([] { return !CameraGuideHelper::isCameraLocked(); });
    CameraGuideHelper::ChainFocus(stops);
}

} // namespace game

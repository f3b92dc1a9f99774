/*
 * Draws offers from a private, shuffled copy of the available set and refills it only once it is
 * empty. With three offers, three draws give each one once, and the fourth starts a new shuffle.
 * An offer added in between waits for the next refill.
 */
#include "game/buildings/entertainment/EntertainmentController.h"

#include "framework/functions/Extensions.h"

namespace game {

SKERRY_REGISTER(EntertainmentSetter);
SKERRY_REGISTER(EntertainmentController);

void EntertainmentController::Describe(Type<EntertainmentController>& type) {
    type.Field("_clearEvent", &EntertainmentController::_clearEvent);
    type.Field("_availableEntertainments", &EntertainmentController::_availableEntertainments)
        .Required();
}

void EntertainmentController::OnEnable() {
    if (_clearEvent) {
        _clearEvent->OnEventRaised.Add(this, &EntertainmentController::ClearItems);
    }
}

EntertainmentPtr EntertainmentController::GetEntertainment() {
    if (_entertainmentsPool.empty()) {
        _entertainmentsPool = _availableEntertainments->GetItems();
        Extensions::Shuffle(_entertainmentsPool);
    }
    // Still empty after a refill means that the set itself has no offers.
    if (_entertainmentsPool.empty()) {
        return nullptr;
    }

    EntertainmentPtr offer = _entertainmentsPool.front();
    _entertainmentsPool.erase(_entertainmentsPool.begin());
    return offer;
}

int EntertainmentController::GetAvailbleEntertainmentsCount() const {
    return static_cast<int>(_availableEntertainments->GetItems().size());
}

} // namespace game

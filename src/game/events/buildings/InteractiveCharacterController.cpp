/*
 * Keeps lists of buildings with events, buildings already chosen and cargos already claimed, so
 * that characters can spread out over the work. The lists are not tied together: taking a building
 * out of eventBuildings leaves it in targetBuildings until the caller removes it there too.
 */
#include "game/events/buildings/InteractiveCharacterController.h"

#include "framework/functions/Extensions.h"
#include "game/buildings/Building.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/resources/ResourcesCargo.h"

namespace game {
namespace {

template <class T>
void SetListed(std::vector<T>& list, const T& item, bool listed) {
    // Adding what is listed, or removing what is not, changes nothing, so callers may repeat
    // themselves.
    if (!listed) {
        std::erase(list, item);
    } else if (!Extensions::In(item, list)) {
        list.push_back(item);
    }
}

} // namespace

SKERRY_REGISTER(InteractiveCharacterController);

void InteractiveCharacterController::Describe(Type<InteractiveCharacterController>& type) {
    type.Field("targetCargos", &InteractiveCharacterController::targetCargos);
}

void InteractiveCharacterController::SetEventBuilding(Ref<Building> building, bool enable) {
    SetListed(eventBuildings, building, enable);
}

void InteractiveCharacterController::SetTargetBuilding(Ref<Building> building, bool enable) {
    SetListed(targetBuildings, building, enable);
}

bool InteractiveCharacterController::IsFreeBuilding(Ref<Building> building) const {
    return !Extensions::In(building, targetBuildings);
}

Ref<Building> InteractiveCharacterController::GetFreeBuilding(GameEventType kind) const {
    Ref<Building> firstChosen;
    for (const Ref<Building>& building : eventBuildings) {
        if (building->stateController()->GetEventType() != kind) {
            continue;
        }
        if (IsFreeBuilding(building)) {
            return building;
        }
        // Kept in case all are taken: if A and B both match and both are chosen, A is returned.
        // The result is empty only when no building has this kind of event.
        if (!firstChosen) {
            firstChosen = building;
        }
    }
    return firstChosen;
}

void InteractiveCharacterController::SetTargetCargos(Ref<ResourcesCargo> cargo) {
    SetListed(targetCargos, cargo, IsFreeCargo(cargo));
}

bool InteractiveCharacterController::IsFreeCargo(Ref<ResourcesCargo> cargo) const {
    return !Extensions::In(cargo, targetCargos);
}

} // namespace game

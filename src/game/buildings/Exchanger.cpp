/*
 * Wakes the selling point when the base level-up reaches level 0, replayed or in play. Later
 * levels do not touch it.
 */
#include "game/buildings/Exchanger.h"

#include "game/resources/intakes/ResourceExchanger.h"

namespace game {

SKERRY_REGISTER(Exchanger);

void Exchanger::Describe(Type<Exchanger>& type) {
    type.Base<Building>();
    type.Field("exchanger", &Exchanger::exchanger).Required();
}

void Exchanger::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() == 0) {
        exchanger->GetNode()->SetActive(true);
    }
}

} // namespace game

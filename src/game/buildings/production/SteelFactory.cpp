/*
 * Passes the building's calls on to a single steel crafter: Upgrade sets it going at level 0, and
 * rate and capacity reach it through the setters.
 */
#include "game/buildings/production/SteelFactory.h"

#include "game/resources/producers/SteelCrafter.h"

namespace game {

SKERRY_REGISTER(SteelFactory);

void SteelFactory::Describe(Type<SteelFactory>& type) {
    type.Base<Building>();
    type.Field("_steelCrafter", &SteelFactory::_steelCrafter).Required();
}

void SteelFactory::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    // Later levels do not start it again.
    if (buildingLevel() == 0) {
        _steelCrafter->RunCrafting();
    }
}

void SteelFactory::SetProductionValue(float value) {
    _steelCrafter->SetProductionValue(value);
}

void SteelFactory::SetCapacityCount(int count) {
    _steelCrafter->SetAxisCapacity(count, Axis::Z);
}

} // namespace game

/*
 * Works out two figures for the taxes from the registered cargos and generators, reading them
 * afresh at each call.
 */
#include "game/resources/producers/MoneyCollectors.h"

#include "framework/registry/DiNodeExternal.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/producers/ResourceGenerator.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

float StageMoneysCollector::GetTaxesProgress() {
    const Ref<MoneyResourceData> money = MoneyResourceData::Get();
    int occupied = 0;
    int capacity = 0;
    for (const Ref<ResourcesCargo>& cargo : DiNodeExternal::GetList<ResourcesCargo>()) {
        if (cargo && cargo->cargoResourceType == money && cargo->GetNode()->IsActive()) {
            // Slots are summed before dividing, so large piles weigh more: 10 of 20 and 0 of 80
            // give 0.1, not the mean of 0.25.
            occupied += cargo->GetOccupiedSlotsCount();
            capacity += cargo->capacity();
        }
    }
    return capacity > 0 ? Clamp01(static_cast<float>(occupied) / static_cast<float>(capacity)) : 0;
}

int ProductionMoneyCollector::GetProductionMoneys() {
    float rate = 0;
    for (const Ref<ResourceGenerator>& generator : DiNodeExternal::GetList<ResourceGenerator>()) {
        rate += generator->generationEnabled() ? generator->GetCraftPerSecond() : 0;
    }

    const double multiplier = ZorvanKit::gameConfig().taxes_multiplicator;
    // The summed rate is rounded up, not each single one: 0.4 and 0.3 make 1, which a multiplier
    // of 2 and a value of 5 turn into 10.
    return TruncateToInt(multiplier * std::ceil(rate) * MoneyResourceData::Get()->GetValue());
}

} // namespace game

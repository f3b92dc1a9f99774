#pragma once

#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/producers/CraftValue.h"

namespace game {

/// Adds one item of its kind to a pile at a steady rate, out of nothing.
class ResourceGenerator final : public Component {
public:
    static void Describe(Type<ResourceGenerator>& type);

    /// Shows the pile, and with `autoGenerate` starts making.
    void EnableGeneration(bool autoGenerate);

    /// While it is paused it makes nothing; with the second it also loses an item a second.
    void PauseProduction(bool state) { pauseCraft = _isPausedByEvent = state; }
    void PauseProductionAndStartRemoving(bool state);
    bool IsPaused() const { return pauseCraft; }

    /// Makes nothing for a while. The end of that does not end one of the pauses above.
    void Interrupt(float realSeconds);

    void SetCraftPerSecond(float value) { _craftValue.baseValue = value; }
    float GetCraftPerSecond() const { return _craftValue.craftPerSecond(); }

    /// Empties the pile.
    void SetAxisCapacity(int count, Axis axis) { _resourcesCargo->SetAxisCapacity(count, axis); }

    void Generate(int count) { _resourcesCargo->GenerateResources(_resource, count); }
    int GetFreeSpaceCount() const { return _resourcesCargo->GetFreeSlotsCount(); }
    bool HasAnyResource() const { return _resourcesCargo->GetOccupiedSlotsCount() > 0; }
    Ref<ResourcesCargo> GetResourceCargo() const { return _resourcesCargo; }

    Ref<ResourceData> resourceType() const { return _resource; }
    void SetResourceType(Ref<ResourceData> resourceData) { _resource = resourceData; }
    bool generationEnabled() const { return _generationEnabled; }

    /// The bank changes this, but it enters no rate.
    float productionCoeff = 1;

private:
    void OnCreate() override;

    void ReadUpgrade() { _craftValue.upgradeValue = _upgrade->GetCurrentUpgradeValue(rateValueID); }
    Routine Produce();

    Ref<ResourceData> _resource;
    Ref<ResourcesCargo> _resourcesCargo;
    Ref<Upgrade> _upgrade;
    CraftValue _craftValue;
    bool _addResourceToPool = false;

    bool pauseCraft = false;
    bool _isPausedByEvent = false;
    bool _generationEnabled = false;
};

} // namespace game

/*
 * Fills a pile with items of one kind, either by a timed routine or through direct calls to
 * Generate. EnableGeneration shows the pile and, if asked, starts the routine, and it does nothing
 * while no kind is set. Pausing is a flag that the routine checks before each item, whereas
 * Generate itself does not look at it.
 */
#include "game/resources/producers/ResourceGenerator.h"

#include "game/resources/ResourcePools.h"

namespace game {
SKERRY_REGISTER(ResourceGenerator);

void ResourceGenerator::Describe(Type<ResourceGenerator>& type) {
    type.Field("_resource", &ResourceGenerator::_resource);
    type.Field("_resourcesCargo", &ResourceGenerator::_resourcesCargo).Required();
    type.Field("_upgrade", &ResourceGenerator::_upgrade);
    type.Field("_craftValue", &ResourceGenerator::_craftValue);
    type.Field("_addResourceToPool", &ResourceGenerator::_addResourceToPool);
    type.Field("productionCoeff", &ResourceGenerator::productionCoeff);
    type.Operation("EnableGeneration", &ResourceGenerator::EnableGeneration);
    type.Operation("Generate", &ResourceGenerator::Generate);
}

void ResourceGenerator::OnCreate() {
    if (_addResourceToPool && _resource) {
        _resource->CreateResourcePool(ResourcePoolSize::produced);
    }
    _resourcesCargo->GetNode()->SetActive(false);

    if (_upgrade) {
        ReadUpgrade();
        _upgrade->onUpdate.Add(this, &ResourceGenerator::ReadUpgrade);
    }
}

void ResourceGenerator::EnableGeneration(bool autoGenerate) {
    if (!_resource) {
        return;
    }

    _generationEnabled = true;
    if (autoGenerate) {
        Start(Produce());
    }
    _resourcesCargo->GetNode()->SetActive(true);
}

Routine ResourceGenerator::Produce() {
    while (true) {
        // A sheet may give a rate of 0 or less, which makes nothing.
        co_await GameSeconds(GetCraftPerSecond() > 0 ? 1 / GetCraftPerSecond() : infinity);
        // A pause does not stop the clock: the item due is skipped, and the next wait begins. The
        // rate is read anew for each wait, so an upgrade counts from the next one.
        if (!pauseCraft) {
            Generate(1);
        }
    }
}

void ResourceGenerator::PauseProductionAndStartRemoving(bool state) {
    PauseProduction(state);
    _resourcesCargo->SetDraining(state);
}

void ResourceGenerator::Interrupt(float realSeconds) {
    pauseCraft = true;
    // Interrupt does not touch _isPausedByEvent, so a pause set before or during the interruption
    // is still in force afterwards.
    tween::AfterRealTime(realSeconds, {this, [this] { pauseCraft = _isPausedByEvent; }});
}

} // namespace game

/*
 * Starts the house's income and sends out its villagers at level 0. Upgrade switches the generator
 * on and sets one timer per villager; each timer runs SpawnVillager, which clones a random look,
 * ties it to the house and stores it in the villagers list. SetFunctionalState walks that list to
 * hide or show them.
 */
#include "game/buildings/production/House.h"

#include "framework/config/Settings.h"
#include "game/characters/Spawning.h"
#include "game/characters/villagers/Villager.h"
#include "game/resources/producers/ResourceGenerator.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr int villagerLooks = 5;

} // namespace

SKERRY_REGISTER(House);

void House::Describe(Type<House>& type) {
    type.Base<Building>();
    type.Field("_moneysGenerator", &House::_moneysGenerator).Required();
    type.Field("spawnVillager", &House::spawnVillager);
    type.Field("villagersCount", &House::villagersCount);
    type.Field("villagerType", &House::villagerType);
    type.Field("spawnPoint", &House::spawnPoint).Required();
}

void House::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() != 0) {
        return;
    }

    _moneysGenerator->EnableGeneration(true);
    if (Settings::GetSettings()->spawnVillagers) {
        // A count of 3 gives delays of 0, 1 and 2 seconds, so they do not all appear at the spawn
        // point at once.
        for (int second = 0; second < villagersCount; ++second) {
            tween::After(static_cast<float>(second), {this, &House::SpawnVillager});
        }
    }
}

void House::SpawnVillager() {
    if (!spawnVillager) {
        return;
    }

    // The upper bound is exclusive, hence the 1: looks run from 1 to 5.
    const int look = Random::Shared().Range(1, villagerLooks + 1);
    const Ref<Node> original = World::actualWorld->FindCharacter(fmt::format("Villager_{}", look));
    if (!original) {
        return;
    }

    const Ref<Node> body = Instantiate(original, spawnPoint->Position(), spawnPoint->Rotation());
    const Ref<Villager> villager = body->Find<Villager>();
    villager->ConnectToHouse(this);
    // Set before EnableAI below, so that the AI starts with the house's behaviour.
    villager->behaviour->SetBehaviour(villagerType);
    villagers.push_back(villager);

    PopIn(body);
    villager->behaviour->EnableAI();
}

void House::SetProductionValue(float value) {
    _moneysGenerator->SetCraftPerSecond(value);
}

void House::SetCapacityCount(int count) {
    _moneysGenerator->SetAxisCapacity(count, Axis::Y);
}

void House::SetFunctionalState(bool pause) {
    _moneysGenerator->PauseProductionAndStartRemoving(pause);
    // Strollers are left alone by a pause; the others are hidden, and get their behaviour set
    // again on return.
    if (villagerType == VillagerAI::VillagerBehaviour::Walk) {
        return;
    }

    for (const Ref<Villager>& villager : villagers) {
        if (pause) {
            villager->Hide();
        } else {
            villager->Show();
            villager->behaviour->SetBehaviour(villagerType);
        }
    }
}

} // namespace game

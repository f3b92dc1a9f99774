/*
 * Raises the output of nearby generators and sends out its moneymen once the building is
 * completed. OnCreate picks the generators, and the Upgrade that reaches level 0 starts the bank's
 * own generator, adds the bonus and spawns. A loaded game takes the same path, without the opening
 * effect.
 */
#include "game/buildings/Bank.h"

#include "framework/config/Database.h"
#include "framework/registry/DiNodeExternal.h"
#include "game/characters/Spawning.h"
#include "game/vehicles/cars/CarBase.h"

namespace game {
namespace {

constexpr float bankBonus = 0.25f;
constexpr int detectiveCount = 2;

} // namespace

SKERRY_REGISTER(Bank);

void Bank::Describe(Type<Bank>& type) {
    type.Base<Building>();
    type.Field("moneymanPrefab", &Bank::moneymanPrefab);
    type.Field("moneyCarPrefab", &Bank::moneyCarPrefab);
    type.Field("spawnMoneyman", &Bank::spawnMoneyman);
    type.Field("spawnMoneycar", &Bank::spawnMoneycar);
    type.Field("spawnPoint", &Bank::spawnPoint).Required();
    type.Field("_moneysGenerator", &Bank::_moneysGenerator).Required();
    type.Field("_bankDistance", &Bank::_bankDistance);
    type.Operation("SpawMoneycar", &Bank::SpawMoneycar);
}

void Bank::OnCreate() {
    Building::OnCreate();
    // The list is made once, so a generator registered later gets no bonus, nor does one at
    // exactly _bankDistance.
    for (const Ref<ResourceGenerator>& generator : DiNodeExternal::GetList<ResourceGenerator>()) {
        if (glm::distance(generator->Position(), Position()) < _bankDistance) {
            _generatorsInRange.push_back(generator);
        }
    }
}

void Bank::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    // The base call has already raised the level, so 0 means just completed; higher levels must
    // not add the bonus again.
    if (buildingLevel() != 0) {
        return;
    }

    _moneysGenerator->EnableGeneration(true);
    if (!isLoaded) {
        Database::PlayEffect("Open Building", Position());
    }
    EnableBonus();
    for (int hired = 0; hired < detectiveCount; ++hired) {
        SpawnMoneyman();
    }
}

void Bank::EnableBonus() {
    // Added to what is there, so a coefficient of 1 becomes 1.25, and 1.5 with a second bank in
    // range. DisableBonus takes off the same amount, so the two have to be called in pairs.
    AddToCoefficients(bankBonus);
}

void Bank::DisableBonus() {
    AddToCoefficients(-bankBonus);
}

void Bank::AddToCoefficients(float change) const {
    for (const Ref<ResourceGenerator>& generator : _generatorsInRange) {
        generator->productionCoeff += change;
    }
}

void Bank::SpawnMoneyman() {
    if (spawnMoneyman) {
        _moneymans.push_back(SendOut(moneymanPrefab, spawnPoint)->Find<Character>());
    }
}

void Bank::SpawMoneycar() {
    if (spawnMoneycar) {
        _moneycars.push_back(SendOut(moneyCarPrefab, spawnPoint)->Find<CarBase>());
    }
}

} // namespace game

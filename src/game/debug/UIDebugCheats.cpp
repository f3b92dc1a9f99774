/*
 * Carries out the panel's cheats: paying out money, filling and resizing the player's stack,
 * changing the nearest building, adding characters and moving through the stages. The stack cheats
 * share a helper that gives nothing without a player, and the building cheats share one search
 * that takes its condition as a function. A cheat that depends on the player does nothing while
 * there is none.
 */
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/buildings/Building.h"
#include "game/characters/Spawning.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/villagers/Villager.h"
#include "game/characters/villagers/VillagerAI.h"
#include "game/debug/UIDebug.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/resources/ResourceData.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/stage/LevelChunk.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr int cheatBanknotes = 1000;
constexpr int cheatCrystals = 100;
constexpr float cheatCountSeconds = 0.5f;
constexpr int capacityStep = 35;
constexpr int capacitySteps = 9;
constexpr int villagerTemplates = 5;

void PayCheat(int amount, MoneyType currency) {
    User::GetData()->AddMoneys(amount, false, currency, cheatCountSeconds, "debug");
}

/// Empty while there is no player.
Ref<CharacterResourceHolder> PlayersStack() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    return player ? player->host->resourceHolder() : nullptr;
}

// Keeps the nearest active building that meets the condition, and gives an empty reference without
// a player or a match. The distance is compared first, so the condition is tested only on
// buildings nearer than the best so far. On a tie the earlier one stays.
Ref<Building> ClosestBuilding(const auto& isSuitable) {
    const Ref<Player> player = Player::GetInstance();
    if (!player) {
        return {};
    }

    Ref<Building> closest;
    float least = infinity;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        const float distance = glm::distance(building->Position(), player->Position());
        if (distance < least && building->GetNode()->IsActive() && isSuitable(*building)) {
            closest = building;
            least = distance;
        }
    }
    return closest;
}

void StrikeClosestBuilding(BuildingEventEnum trouble) {
    const Ref<Building> victim = ClosestBuilding([](const Building& building) {
        const Ref<BuildingEventHolder> holder = building.stateController();
        // The condition covers the holder as well, which is why the strike below can use it
        // without another check.
        return holder && holder->GetNode()->IsActive() && building.buildingLevel() == 0;
    });
    if (victim) {
        victim->stateController()->SetBuildingState(trouble, true);
    }
}

} // namespace

void UIDebug::AddMoneys() {
    // The payout follows the value of one banknote: a value of 5 would pay 5,000.
    PayCheat(ResourceData::Named("Money")->GetValue() * cheatBanknotes, MoneyType::MainCurrency);
}

void UIDebug::AddGems() {
    PayCheat(cheatCrystals, MoneyType::SecondaryCurrency);
}

void UIDebug::AddTickets() {
    PayCheat(1, MoneyType::HardCurrency);
}

void UIDebug::AddResource() {
    const Ref<ResourceData> kind = ResourceData::All().at(resources_dropdown->GetValue());
    if (const Ref<CharacterResourceHolder> stack = PlayersStack()) {
        // Makes a new model for each unit of capacity, without counting what the stack already
        // holds.
        for (int slot = 0; slot < stack->maxResourcesCapacity(); ++slot) {
            stack->AddResource(kind->CreateModel(), ResourceMoveType::linear);
        }
    }
}

void UIDebug::ClearStack() {
    if (const Ref<CharacterResourceHolder> stack = PlayersStack()) {
        stack->RemoveResources();
    }
}

void UIDebug::SetMaxPlayerCapacity() {
    const Ref<CharacterResourceHolder> stack = PlayersStack();
    if (!stack) {
        return;
    }

    // Nine presses make a full round: 35, 70 and so on up to 280, and then index 0, which stands
    // for the default.
    maxCapacityID = (maxCapacityID + 1) % capacitySteps;
    if (maxCapacityID > 0) {
        stack->SetBaseMaxResourcesCapacity(maxCapacityID * capacityStep);
        setCapacityText->SetText(
            fmt::format("Set Max capacity ({})", maxCapacityID * capacityStep));
    } else {
        // The default is read from the upgrade at this moment, so levels gained in the meantime
        // count. Its value loses any fraction: 12.7 becomes 12.
        const Ref<Upgrade> upgrade = UIManager::GetModule<UIUpgrades>()->GetUpgrade("Capacity");
        stack->SetBaseMaxResourcesCapacity(TruncateToInt(upgrade->GetCurrentUpgradeValue()));
        setCapacityText->SetText("Set Max capacity (default)");
    }
}

void UIDebug::SwitchMoneyStacks() {
    if (const Ref<CharacterResourceHolder> stack = PlayersStack()) {
        moneyStacks = !moneyStacks;
        stack->collectMoneysToStorage = moneyStacks;
    }
}

void UIDebug::UnlockUpgrade() {
    // The option's text is the upgrade's name, which makes it the key for the lookup.
    const std::string& name = upgrades_dropdown->Options().at(upgrades_dropdown->GetValue());
    _upgradeCollection->GetUpgrade(name)->LevelUp();
}

void UIDebug::UnlockClosestBuilding() {
    const Ref<Building> ruin = ClosestBuilding([](const Building& building) {
        return building.repairRecipe && building.IsOpenForPayment();
    });
    if (ruin) {
        ruin->Upgrade();
    }
}

void UIDebug::FireClosestBuilding() {
    StrikeClosestBuilding(BuildingEventEnum::Fire);
}

void UIDebug::VirusClosestBuilding() {
    StrikeClosestBuilding(BuildingEventEnum::Virus);
}

void UIDebug::SpawnRaccoon() {
    DiNodeExternal::Get<RaccoonEventController>()->SpawnRaccoon();
}

void UIDebug::AddVillager() {
    // The upper bound is exclusive, so the five templates give numbers from 1 to 5.
    const int look = Random::Shared().Range(1, villagerTemplates + 1);
    const Ref<Node> original = World::actualWorld->FindCharacter(fmt::format("Villager_{}", look));
    const Ref<Player> player = Player::GetInstance();
    const Ref<Node> point =
        player ? LevelChunk::GetClosestPoint(player->Position(), false) : nullptr;
    // Both are needed, and the point is also empty when there is no player to measure from.
    if (!original || !point) {
        return;
    }

    const Ref<Node> body = Instantiate(original, point->Position(), point->Rotation());
    const Ref<VillagerAI> brain = body->Find<Villager>()->behaviour;
    // The behaviour is chosen before the AI is enabled, so the villager starts out walking.
    brain->SetBehaviour(VillagerAI::VillagerBehaviour::Walk);
    PopIn(body);
    brain->EnableAI();
}

void UIDebug::UnlockAll() {
    World::actualWorld->UnlockAllBuldings();
}

void UIDebug::OpenSequence() {
    World::actualWorld->UnlockAllSequence();
}

void UIDebug::SwitchLevel() {
    // Passing true completes the present stage before the load, where the change of character pack
    // passes false.
    LoadAfterFade(true);
}

} // namespace game

/*
 * Overwrites the authored prices, rewards and production of a stage's buildings with those of a
 * JSON sheet. On creation it collects the buildings that can be paid for, picks the remote or the
 * bundled sheet, reads the stage's section into plain entries, and applies them one by one to
 * buildings matched by name. Reading is finished before the first building changes, so a sheet
 * that cannot be parsed leaves them all as authored.
 */
#include "game/buildings/production/BalanceRemoteLoader.h"

#include "engine/base/Json.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Content.h"
#include "game/buildings/Building.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

using BuildingPrice = BalanceRemoteLoader::BuildingPrice;

/// Both end up as numbers of items that exist at once.
constexpr int largestSheetCapacity = 10'000;
constexpr float largestSheetProduction = 1'000;

/// Whatever is not a finite number reads as 0.
double SheetNumber(const Value& value) {
    const double number = value.IsBool() ? 0 : value.ToDouble().value_or(0);
    return std::isfinite(number) ? number : 0;
}

BuildingPrice ReadBuildingPrice(const std::string& name, const Value& members) {
    BuildingPrice entry;
    entry.buildingKey = name;

    for (const auto& [key, value] : members.Members()) {
        const double number = SheetNumber(value);
        if (key == "Production") {
            entry.productionValue = Value(number).AsFloat();
        } else if (key == "Capacity") {
            entry.capacityValue = TruncateToInt(number);
        } else if (key == "Crystal Reward") {
            entry.crystalReward = TruncateToInt(number);
        } else if (value != "null") {
            entry.price.push_back({key, TruncateToInt(number)});
        }
    }

    // Money moves to the end and the rest keep the sheet's order: Money 50, Wood 20, Brick 5
    // becomes Wood 20, Brick 5, Money 50.
    std::ranges::stable_partition(entry.price,
                                  [](const auto& line) { return line.resourceName != "Money"; });
    return entry;
}

BalanceRemoteLoader::StagePrices ReadStagePrices(const Value& sheet, int stageID) {
    BalanceRemoteLoader::StagePrices stage;
    // Stage 3 reads the section "Level_3". A sheet without that section gives no entries, and the
    // buildings keep their values.
    if (const Value* entries = sheet.Find(fmt::format("Level_{}", stageID))) {
        for (const auto& [name, members] : entries->Members()) {
            stage.buildingPrices.push_back(ReadBuildingPrice(name, members));
        }
    }
    return stage;
}

Requirements RequirementsOf(const BuildingPrice& entry) {
    Requirements lines;
    for (const auto& [kind, count] : entry.price) {
        lines.push_back(std::make_shared<ResourcesRequirement>(ResourceData::Named(kind), count));
    }
    return lines;
}

} // namespace

SKERRY_REGISTER(BalanceRemoteLoader);

void BalanceRemoteLoader::Describe(Type<BalanceRemoteLoader>& type) {
    type.Priority(-5);
    type.Field("loadPricesAtAwake", &BalanceRemoteLoader::loadPricesAtAwake);
    type.Field("_loadDefault", &BalanceRemoteLoader::_loadDefault);
    type.Field("_defaultConfig", &BalanceRemoteLoader::_defaultConfig).Required();
}

void BalanceRemoteLoader::OnCreate() {
    _stageID = FindInParents<ILevel_ID>()->GetLevelID();

    Ref<Node> top = GetNode();
    // The search starts from the topmost node, so buildings anywhere in this hierarchy are found,
    // also those that are inactive.
    while (top->Parent()) {
        top = top->Parent();
    }
    allBuildings = top->FindAllInChildren<Building>(Search::IncludeInactive);
    // What remains has a recipe, starts unbuilt and is not locked. `Apply` relies on this when it
    // writes to the recipe without checking that there is one.
    std::erase_if(*allBuildings, [](const Ref<Building>& building) {
        return !building->repairRecipe || building->startLevel != Building::unbuilt ||
               building->repairLocked;
    });

    if (!loadPricesAtAwake) {
        return;
    }
    // A failed import must not stop the stage from being created. Entries applied before the
    // failure stay in force, and those after it are not reached.
    try {
        ImportPrices();
    } catch (const std::exception& error) {
        Log::Warning("Prices loading failed, wrong format{}", error.what());
    }
}

void BalanceRemoteLoader::ImportPrices() {
    // The list is set in `OnCreate`, so an import before that ends here. A list that is merely
    // empty goes on, and no entry finds a building.
    if (!allBuildings) {
        Log::Warning("no buildings founded");
        return;
    }

    const StagePrices stage = ReadStagePrices(ChooseSheet(), _stageID);
    for (const BuildingPrice& entry : stage.buildingPrices) {
        Apply(entry);
    }
}

// The remote sheet is used when it is there, parses, and `_loadDefault` is off; in all other cases
// the bundled one is. An error in the bundled sheet is not caught here and goes to the caller.
Value BalanceRemoteLoader::ChooseSheet() const {
    if (const std::string& remote = ZorvanKit::gameConfig().levelsPricesJson; !remote.empty()) {
        try {
            Value sheet = ParseJson(remote);
            if (!_loadDefault) {
                return sheet;
            }
        } catch (const DataError&) {
            Log::Warning("Json file can't be loaded");
        }
    }

    Value sheet = ParseJson(Content::ReadText(_defaultConfig));
    Log::Warning("Default prices loaded");
    return sheet;
}

void BalanceRemoteLoader::Apply(const BuildingPrice& entry) const {
    Requirements price = RequirementsOf(entry);
    // Upper and lower case do not matter. If several buildings share the name, only the first one
    // found takes the entry.
    const auto found = std::ranges::find_if(*allBuildings, [&](const Ref<Building>& building) {
        return text::EqualsIgnoringCase(building->Name(), entry.buildingKey);
    });
    if (entry.buildingKey.empty() || found == allBuildings->end()) {
        return;
    }
    // The limits are checked before anything is written, so a rejected entry leaves its own
    // building untouched. The limits themselves are allowed: a capacity of 10,000 passes and
    // 10,001 throws, which also ends the import.
    if (entry.capacityValue > largestSheetCapacity ||
        entry.productionValue > largestSheetProduction) {
        throw DataError(fmt::format("{} cannot make or hold that much", entry.buildingKey));
    }

    // A price without lines could never be paid.
    Building& building = **found;
    if (!price.empty()) {
        building.repairRecipe->reqirements = std::move(price);
    }
    building.crystalsReward = entry.crystalReward;

    const Ref<IProductionSetter> producer = building.Find<IProductionSetter>();
    // Zero and negative numbers keep the authored production, and the same goes for capacity
    // below. Text that is not a number was read as 0 and so changes nothing either.
    if (producer && entry.productionValue > 0) {
        producer->SetProductionValue(entry.productionValue);
    }
    if (producer && entry.capacityValue > 0) {
        producer->SetCapacityCount(entry.capacityValue);
    }
}

} // namespace game

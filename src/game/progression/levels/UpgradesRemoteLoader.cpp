/*
 * Turns two JSON sheets into game data once, on creation: one with upgrade grades, level XP and
 * interaction XP, the other with card pools. For each sheet the remote text or a default file is
 * chosen, then each known section is parsed into plain structs and handed to the upgrade
 * collection or the level service. Grade cells are flattened and sorted before they are merged,
 * and the merge depends on that order. Parse and format errors travel as DataError up to the
 * creation step, which logs them.
 */
#include "game/progression/levels/UpgradesRemoteLoader.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/Content.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

/// One cell of the sheet of grades.
struct RawGradeData {
    std::string upgradeName;
    int gradeLevel = 0;
    std::string valueType;
    std::optional<float> number; ///< Nothing for the text "null".
};

// The position of a grade in the list is its level, so the list has to be filled in ascending
// level order.
struct RawUpgradeData {
    std::string upgradeName;
    std::vector<Upgrade::Grade> grades;
};

/// The items of a list, or the values of an object.
std::vector<Value> ElementsOfRow(const Value& row) {
    std::vector<Value> elements;
    if (row.IsList()) {
        std::ranges::copy(row.Items(), std::back_inserter(elements));
    } else if (row.IsMap()) {
        std::ranges::transform(row.Members(), std::back_inserter(elements), &Value::Member::value);
    }
    return elements;
}

// An empty row, or a first element that is no number, counts as 0 and raises no error.
float FirstNumberOfRow(const Value& row) {
    const std::vector<Value> elements = ElementsOfRow(row);
    return elements.empty() ? 0 : elements.front().ToFloat().value_or(0);
}

// Flattens the table to one entry per cell: the row "Speed_money" with 50 under "2" becomes Speed,
// level 2, money, 50. Parts of the key after the second are ignored.
std::vector<RawGradeData> ReadRawGrades(const Value& section) {
    std::vector<RawGradeData> cells;
    for (const auto& [key, row] : section.Members()) {
        const std::vector<std::string> parts = text::Split(key, '_');
        if (parts.size() < 2) {
            row.Fail("expected a key such as Speed_money");
        }

        for (const auto& [levelText, cell] : row.Members()) {
            const std::optional<int> level = text::ParseInt(levelText);
            if (!level || *level < 0) {
                cell.Fail("expected a level as the key");
            }
            // Text that is no number reads as 0; only the text "null" is kept apart as a missing
            // number.
            const float number = cell.ToFloat().value_or(0);
            cells.push_back({parts[0], *level, parts[1],
                             cell == "null" ? std::nullopt : std::optional(number)});
        }
    }

    // Brings all cells of an upgrade together, whatever the case of its name, with levels
    // ascending, as the grouping and merging need. The sort must be stable: cells of one level
    // keep their sheet order, which decides the order of the entries in the grade's value list.
    std::ranges::stable_sort(cells, {}, [](const RawGradeData& cell) {
        return std::pair(text::ToLower(cell.upgradeName), cell.gradeLevel);
    });
    return cells;
}

void MergeRawGrade(const RawGradeData& cell, std::vector<Upgrade::Grade>& grades) {
    // The first cell of a level appends the grade and later cells of that level find it by index.
    // This relies on sorted cells whose levels run from 0 without a gap: at level 1 with one grade
    // stored, 1 >= 1 appends, and the next cell of level 1 sees two grades and reuses index 1.
    const bool isNew = cell.gradeLevel >= std::ssize(grades);
    Upgrade::Grade& grade = isNew ? grades.emplace_back() : grades[cell.gradeLevel];

    if (cell.valueType == "money") {
        grade.price = cell.number.value_or(0);
    } else if (cell.valueType == "crystal") {
        grade.price_secondary = cell.number.value_or(0);
    } else if (text::Contains(cell.valueType, "value")) {
        if (cell.number) {
            grade.value.push_back(*cell.number);
        } else if (!isNew) {
            throw DataError(fmt::format("a grade of {} lacks a value", cell.upgradeName));
        }
    }
}

// Spaces and case do not matter, so "Fire Fix" matches FireFix. A key containing "level" means
// Build, which lets several numbered rows feed the same interaction.
InteractionType InteractionNamed(std::string_view key) {
    using enum InteractionType;

    const std::string name = text::ToLower(text::Replace(key, " ", ""));
    if (text::Contains(name, "level")) {
        return Build;
    }
    for (const InteractionType type : {Build, FireFix, VirusFix, RaccoonCatch, Fishing, Deliver}) {
        if (text::EqualsIgnoringCase(name, EnumName(type))) {
            return type;
        }
    }
    throw DataError(fmt::format("'{}' earns no experience", key));
}

} // namespace

SKERRY_REGISTER(UpgradesRemoteLoader);

void UpgradesRemoteLoader::Describe(Type<UpgradesRemoteLoader>& type) {
    type.Priority(-1);
    type.Field("_upgradesCollection", &UpgradesRemoteLoader::_upgradesCollection).Required();
    type.Field("_levelService", &UpgradesRemoteLoader::_levelService).Required();
    type.Field("_defaultUpgradesConfig", &UpgradesRemoteLoader::_defaultUpgradesConfig);
    type.Field("_defaultCardsSequenceConfig", &UpgradesRemoteLoader::_defaultCardsSequenceConfig);
    type.Field("_loadDefault", &UpgradesRemoteLoader::_loadDefault);
    type.Field("loadUpgradesFromRemote", &UpgradesRemoteLoader::loadUpgradesFromRemote);
}

void UpgradesRemoteLoader::OnCreate() {
    levelID = FindInParents<ILevel_ID>();
    // With the flag off not even the default files are read, and the values set up in the scene
    // stay in force.
    if (!loadUpgradesFromRemote) {
        return;
    }

    try {
        LoadSheets();
    } catch (const DataError&) {
        Log::Warning("Loading upgrades from remote failed, wrong format");
    }
}

void UpgradesRemoteLoader::OnTeardown() {
    _upgradesCollection->ClearOverride();
}

void UpgradesRemoteLoader::LoadSheets() const {
    const Value upgrades =
        ChooseSheet(ZorvanKit::gameConfig().upgradesJson, _defaultUpgradesConfig);
    for (const auto& [key, section] : upgrades.Members()) {
        if (key == "Upgrades Values") {
            LoadUpgradesValues(section);
        } else if (key == "Level XP") {
            LoadUpgradeLevelsXP(section);
        } else if (key == "XP for Interactions") {
            LoadUpgradesInteractionXP(section);
        }
    }

    const Value cards =
        ChooseSheet(ZorvanKit::gameConfig().upgradesSequenceJson, _defaultCardsSequenceConfig);
    // Without an entry for this level ID, the level service keeps the card sequence it already
    // has.
    if (const Value* pools = cards.Find(fmt::format("Cards Sequence_{}", levelID->GetLevelID()))) {
        LoadCardsSequence(*pools);
    }
}

// Unreadable remote text leaves the sheet null, so it falls back to the default file just as empty
// text does. With _loadDefault set, the default replaces even a remote sheet that parsed well.
Value UpgradesRemoteLoader::ChooseSheet(const std::string& remote,
                                        const std::string& defaultFile) const {
    Value sheet;
    try {
        sheet = remote.empty() ? Value() : ParseJson(remote);
    } catch (const DataError&) {
        Log::Warning("Json file can't be loaded");
    }

    if (sheet.IsNull() || _loadDefault) {
        sheet = ParseJson(Content::ReadText(defaultFile));
        Log::Warning("default prices loaded");
    }
    return sheet;
}

void UpgradesRemoteLoader::LoadUpgradesValues(const Value& section) const {
    std::vector<RawUpgradeData> upgrades;
    for (const RawGradeData& cell : ReadRawGrades(section)) {
        // Comparing with the last entry alone is enough, because the cells arrive sorted by name.
        if (upgrades.empty() ||
            !text::EqualsIgnoringCase(upgrades.back().upgradeName, cell.upgradeName)) {
            upgrades.push_back({cell.upgradeName, {}});
        }
        MergeRawGrade(cell, upgrades.back().grades);
    }

    for (auto& [name, grades] : upgrades) {
        // Names that the collection does not know are skipped, so a sheet may list upgrades this
        // stage lacks.
        if (const Ref<Upgrade> upgrade = _upgradesCollection->GetUpgrade(name)) {
            upgrade->LoadGrades(std::move(grades));
        }
    }
}

void UpgradesRemoteLoader::LoadUpgradeLevelsXP(const Value& section) const {
    std::vector<UpgradesLevelsXP> levels;
    for (const auto& [key, row] : section.Members()) {
        // Rows without a key do not count as levels; the others become levels 0, 1, 2 and so on in
        // the section's order.
        if (!key.empty()) {
            levels.push_back({FirstNumberOfRow(row)});
        }
    }
    _levelService->SetLevelsMaxXP(std::move(levels));
}

void UpgradesRemoteLoader::LoadUpgradesInteractionXP(const Value& section) const {
    std::vector<UpgradesLevelInteraction> interactions;
    for (const auto& [key, row] : section.Members()) {
        if (key.empty()) {
            continue;
        }

        const InteractionType type = InteractionNamed(key);
        // Rows of the same kind share one interaction, their numbers appended in row order. "Level
        // 1" with 10 and "Level 2" with 20 give a single Build entry holding 10 and 20, the list
        // that GetExp indexes by building progress.
        const auto found = std::ranges::find(interactions, type, &UpgradesLevelInteraction::type);
        UpgradesLevelInteraction& interaction =
            found != interactions.end() ? *found : interactions.emplace_back();
        interaction.type = type;
        interaction.AddExpValue(FirstNumberOfRow(row));
    }
    // Replaces the whole table, even with an empty one; a kind of deed without a row then earns
    // nothing.
    _levelService->SetInteractionsXP(std::move(interactions));
}

void UpgradesRemoteLoader::LoadCardsSequence(const Value& section) const {
    std::vector<CardsSequence::CardsPool> pools;
    for (const auto& [key, row] : section.Members()) {
        if (key.empty()) {
            continue;
        }

        // The pool is added before its names are looked up, so a row of unknown names still yields
        // an empty pool and the pools after it keep their positions.
        UpgradeList& cards = pools.emplace_back().upgradeCards;
        for (const Value& name : ElementsOfRow(row)) {
            if (const Ref<Upgrade> card =
                    _upgradesCollection->GetUpgrade(name.ToText().value_or(""))) {
                cards.push_back(card);
            }
        }
    }
    _levelService->SetSequence(std::move(pools));
}

} // namespace game

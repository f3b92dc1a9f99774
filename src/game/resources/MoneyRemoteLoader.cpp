/*
 * This settles what the stage's money looks like and is worth before anyone is paid. The authored
 * fields are the defaults, and the stage's entry in the remote sheet may replace them. The result
 * goes into the stage's money asset, from which a copy worth 1 is made for the player, and then
 * into the banknote pool and the counter's icon. Teardown resets the asset.
 */
#include "game/resources/MoneyRemoteLoader.h"

#include "engine/base/Json.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/WalletFeedback.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

std::optional<MoneyResourceData::MoneyColor> MoneyColorNamed(const Value& name) {
    using enum MoneyResourceData::MoneyColor;
    for (const auto color : {Green, Blue, Yellow, Red, Purple}) {
        if (name == EnumName(color)) {
            return color;
        }
    }
    return std::nullopt;
}

} // namespace

SKERRY_REGISTER(MoneyRemoteLoader);

void MoneyRemoteLoader::Describe(Type<MoneyRemoteLoader>& type) {
    type.Priority(-50);
    type.Field("stageMoneyType", &MoneyRemoteLoader::stageMoneyType).Required();
    type.Field("moneyColor", &MoneyRemoteLoader::moneyColor);
    type.Field("moneyValue", &MoneyRemoteLoader::moneyValue);
    type.Field("loadFromRemote", &MoneyRemoteLoader::loadFromRemote);
}

void MoneyRemoteLoader::OnCreate() {
    instance = this;
    // ReadSheet needs this number: stage 3 looks for the entry "Level_3".
    _stageID = FindInParents<ILevel_ID>()->GetLevelID();

    const std::string& sheet = ZorvanKit::gameConfig().moneyTypesJson;
    if (loadFromRemote && !sheet.empty()) {
        ReadSheet(sheet);
    }

    // The colour has to be set before the prefab and the sprite are fetched below, since both come
    // from the current colour's entry.
    stageMoneyType->SetMoneysType(moneyColor);
    stageMoneyType->SetNewResourceValue(moneyValue);
    // A separate copy lets the player's money be worth 1 while the stage's keeps moneyValue.
    playerMoneyType = Assets::Copy(stageMoneyType, this);
    playerMoneyType->SetMoneysType(moneyColor);
    playerMoneyType->SetNewResourceValue(1);

    const Ref<Node> banknotes = stageMoneyType->GetPrefab();
    PrepareResourcePool(banknotes->Name(), banknotes, ResourcePoolSize::money);
    WalletFeedback::SetCounterIcon(MoneyType::MainCurrency, stageMoneyType->GetUISprite());
}

void MoneyRemoteLoader::OnTeardown() {
    stageMoneyType->ResetMoneyType();
}

void MoneyRemoteLoader::ReadSheet(const std::string& sheet) {
    std::optional<Value> document;
    try {
        document = ParseJson(sheet);
        if (const Value* entry = document->At("Moneys").Find(fmt::format("Level_{}", _stageID))) {
            ReadStageEntry(*entry);
        }
    } catch (const DataError&) {
        // The document is still empty only if parsing itself failed; an error in a parsed sheet
        // logs just the second warning.
        if (!document) {
            Log::Warning("Json file can't be loaded");
        }
        Log::Warning("Moneys types data loading failed, wrong format");
    }
}

void MoneyRemoteLoader::ReadStageEntry(const Value& entry) {
    // A missing worth, or the text "null", keeps the authored one.
    if (const Value& worth = entry["Money Value"]; !worth.IsNull() && worth != "null") {
        // Money that is worth nothing could never pay for a building.
        if (worth.ToInt().value_or(0) < 1) {
            // What cannot be read as a whole number counts as 0 in the check, so it fails just as
            // 0 or -5 does.
            worth.Fail("expected a whole number above 0");
        }
        moneyValue = *worth.ToInt();
    }
    // An unknown colour name keeps the authored colour.
    moneyColor = MoneyColorNamed(entry["Money Color"]).value_or(moneyColor);
}

} // namespace game

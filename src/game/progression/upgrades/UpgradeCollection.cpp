/*
 * An upgrade's level lives in the asset while the game runs and in Preferences between runs.
 * Creation reads the stored levels into the assets and listens for later level-ups to report them;
 * each save of the user's data writes all the levels back.
 */
#include "game/progression/upgrades/UpgradeCollection.h"

#include "engine/base/Text.h"
#include "engine/platform/Preferences.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

// The key is built from the asset's name, so a renamed upgrade no longer finds its stored level.
std::string LevelKey(const Upgrade& upgrade) {
    return upgrade.Name() + " grade";
}

void ReportLevelUp(const Upgrade& upgrade) {
    Log::Info("upgrade buy logged: {} level {}", upgrade.Name(), upgrade.GetLevel());
    ZorvanKit::trackEvent("upgrade", upgrade.GetLevel(), upgrade.Name(), "");
}

} // namespace

SKERRY_REGISTER(UpgradeCollection);

void UpgradeCollection::Describe(Type<UpgradeCollection>& type) {
    type.Field("upgrades", &UpgradeCollection::upgrades);
}

void UpgradeCollection::OnCreate() {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        upgrade->SetLevel(Preferences::GetInt(LevelKey(*upgrade)));
        // SetLevel raises no event, so loading a level is not reported as a purchase.
        upgrade->onUpdate.Add(this, [upgrade] { ReportLevelUp(*upgrade); });
    }
    User::GetData()->onDataSaved.Add(this, &UpgradeCollection::StoreLevels);
}

void UpgradeCollection::OnTeardown() {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        // This drops all listeners of the event, not only the one added here.
        upgrade->ClearUpdateEvent();
    }
}

Ref<Upgrade> UpgradeCollection::GetUpgrade(std::string_view name) const {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        if (text::ToLower(upgrade->Name()) == text::ToLower(name)) {
            return upgrade;
        }
    }
    return {};
}

void UpgradeCollection::ClearUpgradeSaves() {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        upgrade->SetLevel(0);
    }
    StoreLevels();
}

void UpgradeCollection::StoreLevels() const {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        Preferences::SetInt(LevelKey(*upgrade), upgrade->GetLevel());
    }
}

} // namespace game

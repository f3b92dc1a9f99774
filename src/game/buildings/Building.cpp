/*
 * Carries a building from unbuilt through its levels, whether it is paid for, built at the start
 * or restored from a save. Each way up ends in Upgrade(bool), one level at a time, and the step
 * that reaches level 0 runs Complete, which closes the intake and wakes the decorations and the
 * state controller. OnCreate puts those two to sleep and has to run before that. The isLoaded flag
 * keeps a restored building from replaying its completion effects.
 */
#include "game/buildings/Building.h"

#include "engine/platform/Haptics.h"
#include "engine/types/Record.h"
#include "framework/audio/AudioHandler.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/buildings/BuildingInfoData.h"
#include "game/buildings/props/CharacterEnter.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/stage/BuildingsProgressTracker.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr float ruinNavigationDelay = 0.5f;

/// A stored level is reached one level-up at a time, so it has to be a sane one.
constexpr int highestStoredLevel = 1000;

std::string_view CompletionSound(BuildMaterial material) {
    // Indexed by the enum's value, so the order must follow BuildMaterial; at throws for a value
    // beyond the three.
    constexpr std::array sounds{"finish_build_wood", "finish_build_brick", "finish_build_metal"};
    return sounds.at(static_cast<std::size_t>(material));
}

} // namespace

void Building::BuildingSaveData::Describe(Type<BuildingSaveData>& type) {
    type.Field("name", &BuildingSaveData::name);
    type.Field("level", &BuildingSaveData::level);
}

SKERRY_REGISTER(Building);

void Building::Describe(Type<Building>& type) {
    type.Field("repairRecipe", &Building::repairRecipe);
    type.Field("startLevel", &Building::startLevel);
    type.Field("crystalsReward", &Building::crystalsReward);
    type.Field("disableCollectors", &Building::disableCollectors);
    type.Field("repairLocked", &Building::repairLocked);
    type.Field("buildMaterial", &Building::buildMaterial);
    type.Field("infoData", &Building::infoData);
    type.Field("buildingCollector", &Building::buildingCollector);
    type.Field("view", &Building::view);
    type.Field("_characterEnter", &Building::_characterEnter);
    type.Field("_stateController", &Building::_stateController);
    type.Field("decorations", &Building::decorations);
    type.Field("onUpgrade", &Building::onUpgrade);
    type.Field("onUpgradeNotLoaded", &Building::onUpgradeNotLoaded);
    // Overload<> picks the version without arguments, the one that also saves.
    type.Operation("Upgrade", Overload<>(&Building::Upgrade));
    type.Operation("EnableCollectors", &Building::EnableCollectors);
}

void Building::OnCreate() {
    if (decorations) {
        decorations->SetActive(false);
    }
    if (_stateController) {
        // Remembered before it is switched off, so that Complete wakes only a controller that was
        // on to begin with.
        _stateControllerEnabled = _stateController->GetNode()->IsActiveSelf();
        _stateController->GetNode()->SetActive(false);
    }
    if (repairRecipe && buildingCollector) {
        buildingCollector->SetCollectorRequirments(repairRecipe->reqirements);
    }
}

void Building::OnFirstFrame() {
    if (startLevel >= 0) {
        disableCollectors = false;
        // This counts up from the present level, so a building that is already that high gains
        // nothing.
        Upgrade(startLevel);
    }

    if (view) {
        view->ChangeGraphicState(_buildingLevel + 1);
    }
    if (view && buildingCollector && !IsBuilt()) {
        view->ChangeRepairState(buildingCollector->GetRequirmentsProgress());
        // OnRepairProceed uses view and buildingCollector unchecked, which holds because it is
        // subscribed only where both exist.
        buildingCollector->onCollectionChanged.Add(this, &Building::OnRepairProceed);
    }

    if (disableCollectors) {
        DisableAllCollectors();
    }
}

void Building::OnRepairProceed(bool isPlayer, const ResourcePtr& resource) {
    view->ChangeRepairState(buildingCollector->GetRequirmentsProgress());
    if (!isPlayer) {
        return;
    }

    if (resource && resource->GetName() != "Money") {
        const int items = buildingCollector->GetRequirmentsTotalCount("Money");
        UpgradesLevelService::Get()->AddExp(InteractionType::Build,
                                            buildingCollector->GetResourceCanvasPosition(),
                                            static_cast<float>(items));
    }
    if (!IsBuilt()) {
        CameraGuideHelper::PointArrowAt(this);
    } else if (_buildingLevel == 0) {
        Haptics::Impulse(HapticStrength::Medium);
    }
}

void Building::Upgrade() {
    // Read before the climb, as it tells whether this step is the one that completes the building;
    // later levels are not saved here.
    const bool wasBuilt = IsBuilt();
    Upgrade(false);

    // What was paid for is stored at once, with all that its completion changed.
    if (!wasBuilt && IsBuilt()) {
        User::GetData()->SaveData();
    }
}

void Building::Upgrade(int level) {
    // From -1 a target of 2 takes three steps, and a target at or below the present level takes
    // none. Mind the argument's type: Upgrade(1) comes here, while Upgrade(true) climbs a single
    // level as loaded.
    for (int left = level - _buildingLevel; left > 0; --left) {
        Upgrade(false);
    }
}

void Building::Upgrade(bool isLoaded) {
    // The level goes up first, since the steps below, and overrides such as Bank's, read the new
    // one.
    ++_buildingLevel;
    if (view) {
        view->ChangeGraphicState(_buildingLevel + 1);
    }

    // Load stores the record before it climbs, so a building saved as built is not tracked as
    // unlocked again.
    const bool wasBuiltBefore = buildingBaseSaveData && buildingBaseSaveData->level >= 0;
    if (repairRecipe && !wasBuiltBefore && IsPlayersWork(isLoaded)) {
        BuildingsProgressTracker::instance->TrackUnlockedBuilding(Name());
    }

    if (_buildingLevel == 0) {
        Complete(isLoaded);
        if (IsPlayersWork(isLoaded)) {
            UpgradesLevelService::Get()->AddExp(InteractionType::Build, Position());
        }
    }

    // Called last, so listeners find a completed building with its intake closed and its
    // decorations shown.
    onUpgrade(_buildingLevel);
    if (!isLoaded) {
        onUpgradeNotLoaded(_buildingLevel);
    }
}

void Building::Complete(bool isLoaded) {
    // A building that is loaded, or that starts built, appears without effect or sound.
    if (!isLoaded && startLevel < 0) {
        if (view) {
            view->ShowCompleteFx();
        }
        AudioHandler::PlayClip(CompletionSound(buildMaterial), 1, Position());
    }

    SetIntakeShown(false);
    if (decorations) {
        decorations->SetActive(true);
    }
    // The flag is set only where _stateController exists, so no null test is needed.
    if (_stateControllerEnabled) {
        _stateController->GetNode()->SetActive(true);
        if (!isLoaded) {
            _stateController->SetCooldown(BuildingEventHolder::immuneSeconds);
        }
    }
}

void Building::SetIntakeShown(bool shown) const {
    if (buildingCollector) {
        buildingCollector->GetNode()->SetActive(shown);
    }
}

bool Building::IsOpenForPayment() const {
    // _collectorsDisabled is the running state, while disableCollectors is the wish that the first
    // frame applies.
    return !IsBuilt() && !_collectorsDisabled && !repairLocked && GetNode()->IsActive();
}

void Building::DisableAllCollectors() {
    if (IsBuilt()) {
        return;
    }

    _collectorsDisabled = true;
    if (view) {
        view->HideView();
    }
    SetIntakeShown(false);
}

void Building::EnableCollectors(bool isLoaded) {
    if (IsBuilt()) {
        return;
    }

    _collectorsDisabled = false;
    // Without this, a call made before the first frame would be undone by OnFirstFrame.
    disableCollectors = false;
    if (view) {
        view->ShowView();
    }
    SetIntakeShown(true);

    if (!isLoaded) {
        if (buildingCollector) {
            buildingCollector->ScaleCollectedResouresCanvas();
        }
        onCollectorsEnabled();
    }
    tween::After(ruinNavigationDelay, {World::actualWorld, &World::UpdateNavmesh});
}

std::string Building::Save() const {
    return ToJson(BuildingSaveData{Name(), _buildingLevel});
}

void Building::Load(const std::string& data) {
    const auto record = FromJson<BuildingSaveData>(data);
    // Checked before anything is changed, so a bad record leaves the building as it was.
    if (record.level < unbuilt || record.level > highestStoredLevel) {
        throw DataError(fmt::format("no building has the level {}", record.level));
    }

    // Up to the level, not by it: an island has built its bridges before they load.
    buildingBaseSaveData = record;
    // From 0 to a stored 2 it takes two steps; a stored level below the present one takes none.
    for (int level = _buildingLevel; level < record.level; ++level) {
        Upgrade(true);
    }
}

} // namespace game

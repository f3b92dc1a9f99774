/*
 * Connects the player's body, `host`, to input, upgrades, saving and the HUD. OnCreate publishes
 * the player and initializes the body, OnEnable puts the upgrades in force and listens for their
 * updates, and OnFirstFrame links the HUD, the save and the joystick. From then on ProcessInput
 * sets the state and direction of the body's movement module, and OnFrame reads that state to tell
 * whether anybody is playing.
 */
#include "game/characters/player/PlayerBehaviour.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Preferences.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Settings.h"
#include "framework/input/UserInput.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/save/SaveComponentsResolver.h"
#include "framework/screens/HudArea.h"
#include "framework/screens/UIManager.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "game/buffs/BuffCollection.h"
#include "game/buildings/Building.h"
#include "game/characters/player/BuilderOnScreen.h"
#include "game/characters/player/Player_Guide.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/screens/UIGame.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float capacityWithoutUpgrades = 5;
constexpr Vector2 secondsBetweenIdles{8, 14};
constexpr int idleClipCount = 2;

// True on stage 1 while no registered building is at level 0, free of the repair lock and active
// all at once; with no buildings registered, the stage alone decides.
bool IsFirstPlay() {
    const auto isPlayersWork = [](const Ref<Building>& building) {
        return building->buildingLevel() == 0 && !building->repairLocked &&
               building->GetNode()->IsActive();
    };
    return std::ranges::none_of(DiNodeExternal::GetList<Building>(), isPlayersWork) &&
           DiNodeExternal::Get<ILevelInfo>()->currentStageID() == 1;
}

} // namespace

SKERRY_REGISTER(PlayerBehaviour);

void PlayerBehaviour::Describe(Type<PlayerBehaviour>& type) {
    type.Field("host", &PlayerBehaviour::host).Required();
    type.Field("_buffCollection", &PlayerBehaviour::_buffCollection).Required();
    type.Field("_playerGuide", &PlayerBehaviour::_playerGuide).Required();
    type.Field("_capacityUpgrade", &PlayerBehaviour::_capacityUpgrade).Required();
    type.Field("_moveSpeedUpgrade", &PlayerBehaviour::_moveSpeedUpgrade).Required();
}

float PlayerBehaviour::PlayerProgress() const {
    throw std::logic_error("PlayerProgress is not implemented");
}

void PlayerBehaviour::OnCreate() {
    instance = this;
    DiNodeExternal::Add(this, "player");
    // A function and not a value, so that whoever asks gets the rectangles of that frame.
    HudArea::keptUncovered = [] { return BuilderOnScreen::Rects(); };

    host->isPlayer = true;
    host->resourceHolder()->isPlayer = true;
    // This sets the base capacity to 10, which ApplyCapacityUpgrade then replaces.
    host->Initialize();
}

void PlayerBehaviour::OnEnable() {
    ApplyCapacityUpgrade();
    ApplySpeedUpgrade();
    _capacityUpgrade->onUpdate.Add(this, &PlayerBehaviour::ApplyCapacityUpgrade);
    _moveSpeedUpgrade->onUpdate.Add(this, &PlayerBehaviour::ApplySpeedUpgrade);
}

void PlayerBehaviour::OnDisable() {
    // Undoes what OnEnable added; otherwise each disabling and enabling would leave one more
    // handler behind.
    _capacityUpgrade->onUpdate.RemoveAll(this);
    _moveSpeedUpgrade->onUpdate.RemoveAll(this);
}

void PlayerBehaviour::OnFirstFrame() {
    ShowCarriedOnHud();
    World::actualWorld->saveResolver->RegisterSaveComponent("Player", host);
    ApplyCapacityUpgrade();
    ApplySpeedUpgrade();

    Start(host->EnableRandomIdle(secondsBetweenIdles, idleClipCount));
    User::GetInput()->onJoystick.Add(this, &PlayerBehaviour::ProcessInput);
    if (IsFirstPlay()) {
        Start(ReportFirstPlay());
    }
}

void PlayerBehaviour::OnFrame() {
    if (Settings::GetSettings()->afkCheckDisabled) {
        return;
    }

    if (host->movementModule->GetMovementState() == MovementState::running) {
        afkTime = 0;
        // The exchange makes the event fire once on the return, not on every frame of running.
        if (std::exchange(isAfk, false)) {
            onPlayerBecameAfk(false);
        }
    } else if (!isAfk) {
        afkTime += Time::Delta();
        isAfk = afkTime > ZorvanKit::gameConfig().time_to_set_afk;
        if (isAfk) {
            onPlayerBecameAfk(true);
        }
    }
}

void PlayerBehaviour::ApplyCapacityUpgrade() const {
    // A fractional bonus counts only in whole units: 2.7 becomes 2, for a base capacity of 7.
    const float bonus = std::trunc(_capacityUpgrade->GetCurrentUpgradeValue(0));
    host->resourceHolder()->SetBaseMaxResourcesCapacity(
        TruncateToInt(capacityWithoutUpgrades + bonus));
}

void PlayerBehaviour::ApplySpeedUpgrade() const {
    // The upgrade's value is a share on top: 0.2 gives 1.2 times the speed in the settings.
    const float speed =
        Settings::GetSettings()->playerSpeed * (1 + _moveSpeedUpgrade->GetCurrentUpgradeValue(0));
    host->movementModule->SetSpeed(speed, speed);
}

void PlayerBehaviour::ShowCarriedOnHud() {
    const Ref<UIGame> hud = UIManager::GetModule<UIGame>();
    for (const Ref<ResourceData>& kind : ResourceData::All()) {
        hud->SetResourceCount(kind, host->resourceHolder()->CountOf(kind));
    }

    // The HUD goes on from the totals set above and moves by one for each event, so every item
    // needs an event of its own. Any change other than `add` takes one away.
    host->resourceHolder()->onResourcesChanged.Add(
        hud, [hud](Ref<ResourceData> kind, ChangeType change, std::string_view) {
            hud->AddResourceCount(kind, change == ChangeType::add ? 1 : -1);
        });
}

void PlayerBehaviour::ProcessInput(bool active, Vector2 direction) const {
    CharacterMovementModule& module = *host->movementModule;
    if (!active) {
        module.SetMovementState(MovementState::idle);
        module.SetMoveDirection({});
        return;
    }

    // Only the yaw is used, so a camera that looks down does not push the movement into the
    // ground. At yaw 0, a push of (0, 1) becomes (0, 0, 1).
    const float cameraYaw = CameraHandler::MainCamera()->GetNode()->EulerAngles().y;
    module.SetMovementState(MovementState::running);
    module.SetMoveDirection(FromYaw(cameraYaw) * Vector3(direction.x, 0, direction.y));
}

Routine PlayerBehaviour::ReportFirstPlay() {
    co_await Until([this] { return host->resourceHolder()->GetResourceCount() > 0; });

    // The count is kept in the preferences: a stored 3 is reported and stored as 4.
    const int level = TruncateToInt(Preferences::GetInt("Event Level") + 1.0);
    ZorvanKit::trackLevelStarted(level);
    Preferences::SetInt("Event Level", level);
    Log::Info("level {} started", level);
}

} // namespace game

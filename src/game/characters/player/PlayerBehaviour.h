#pragma once

#include "framework/movement/Player.h"
#include "game/characters/player/PlayerBuilder.h"

namespace game {

class BuffCollection;
class Player_Guide;
class Upgrade;

/// The player's controller: turns the joystick into movement, applies the upgrades of capacity and
/// speed, notices when nobody is playing, and keeps the HUD's count of what is carried.
class PlayerBehaviour final : public Player {
public:
    static void Describe(Type<PlayerBehaviour>& type);

    /// Empty until the stage's root has spawned the player.
    static Ref<PlayerBehaviour> Get() { return GetInstance<PlayerBehaviour>(); }

    /// This game has no such figure: it throws.
    float PlayerProgress() const override;

    Ref<Player_Guide> playerGuide() const { return _playerGuide; }
    Ref<BuffCollection> buffCollection() const { return _buffCollection; }

    Ref<PlayerBuilder> host;

    /// With true when the player has stood still for long, and with false on moving again.
    Event<bool> onPlayerBecameAfk;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void ApplyCapacityUpgrade() const;
    void ApplySpeedUpgrade() const;
    void ShowCarriedOnHud();
    void ProcessInput(bool active, Vector2 direction) const;
    Routine ReportFirstPlay();

    Ref<Upgrade> _capacityUpgrade;
    Ref<Upgrade> _moveSpeedUpgrade;
    Ref<Player_Guide> _playerGuide;
    Ref<BuffCollection> _buffCollection;

    bool isAfk = false;
    float afkTime = 0; ///< Seconds since the player last ran.
};

} // namespace game

#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/buildings/props/ConveyorAnim.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/producers/CraftValue.h"

namespace game {

/// A furnace: it pours a batch of steel, and then sends the pieces down a belt one by one.
class SteelCrafter final : public Component {
public:
    static void Describe(Type<SteelCrafter>& type);

    void RunCrafting();
    void StopCrafting() { StopAllRoutines(); }

    void SetProductionValue(float value);
    void SetAxisCapacity(int count, Axis axis);
    void ResizeAxisCapacity(int count, Axis axis) {
        _resourceOutput->ResizeAxisCapacity(count, axis);
    }

    /// Changes the pile's recorded height and its capacity, but not its cells.
    void SetCapacityLayers(int layers);

    CraftValue craftPerSecond;
    Ref<ResourceData> steelToCraft;

    Event<> onCraftStarted;

    /// One piece has reached the end of the belt.
    Event<> onCraftCompleted;

private:
    void OnCreate() override;

    void ReadUpgrade();
    void RefreshSpeed();
    float Scaled(float seconds) const { return _craftSpeed > 0 ? seconds / _craftSpeed : infinity; }

    Routine RunCycles();
    Routine WaitForRoom();
    Routine Pour();
    Routine Deliver(ResourcePtr piece);

    float _moveResourceTime = 1;
    float _craftSpeed = 1;
    Ref<ResourcesCargo> _resourceOutput;
    int _steelCountPerSpawn = 0;
    std::vector<Ref<Node>> _steelSpawnPoints;
    std::vector<Ref<Node>> _resourceMovePoints;
    Ref<ConveyorAnim> _conveyor;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _craftFX;
    Ref<Node> _hotMetalFX;
    Ref<Upgrade> _steelUpgrade;
    Axis _upgradeCapacityAxis = Axis::Y;

    int _baseCapacity = 0;
    std::vector<ResourcePtr> spawnedSteel;
};

} // namespace game

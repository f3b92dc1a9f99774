#pragma once

#include "game/buildings/Building.h"

namespace game {

class Lumberjack;
class ResourcesCargo;
class Tree;
class Upgrade;

/// Where logs come from: its lumberjacks fell the grove, which grows again once every tree is down.
class LumberjackHouse final : public Building,
                              public IProductionSetter,
                              public IBuilding_FunctionalState {
public:
    static void Describe(Type<LumberjackHouse>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override;
    void SetCapacityCount(int count) override;
    void SetFunctionalState(bool pause) override;

    /// The lumberjack appears after the delay, as soon as his place is free.
    void SpawnLumberjack(float delay);
    void PauseWork();
    void ContinueWork();

    /// Regrows the grove, if all of it is felled and nobody stands in it.
    void ResetForest();

    /// Fells the whole grove, and regrows it a second later.
    void ForceReset();

    bool forestReseting() const { return _forestReseting; }

    Ref<ResourceData> log;
    Ref<ResourcesCargo> logsCargo;
    Ref<Node> connectedForest;

    /// Makes the lumberjacks faster, and the pile larger.
    Ref<game::Upgrade> upgrade;
    std::vector<Ref<Lumberjack>> workers;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnUpdate();
    Routine PlaceLumberjack(Ref<Lumberjack> worker, Ref<Node> idlePlace, float delay);
    Routine CheckForestCoroutine();
    std::vector<Ref<Tree>> TreesFromLeftToRight() const;

    /// Handed to each lumberjack as he is spawned.
    float productionValue = 0.4f;
    int lumberjackCount = 0;
    Ref<Node> spawnPoint;
    std::vector<Ref<Node>> workersIdlePlaces;

    std::vector<Ref<Tree>> trees;
    bool _forestReseting = false;
    int _baseCapacity = 0;
};

} // namespace game

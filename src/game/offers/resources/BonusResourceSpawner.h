#pragma once

#include "game/offers/resources/BonusResource.h"

namespace game {

/// Puts one lucky find at a time on one of its children: mostly a pile, and now and then a buff.
class BonusResourceSpawner final : public Component {
public:
    static void Describe(Type<BonusResourceSpawner>& type);

    Ref<Node> GetPoint(int index) const { return GetNode()->Child(index); }
    int PointsCount() const { return GetNode()->ChildCount(); }

    /// The next wait begins once this is gone.
    Ref<Node> waitDestroyObject;

private:
    void OnEnable() override { _spawning = Start(SpawnForEver()); }
    void OnDisable() override { _spawning.Stop(); }

    Routine SpawnForEver();
    void SpawnAt(const Node& point);

    std::vector<Ref<ResourceData>> _availableResources;
    Ref<BonusResource> _bonusResource;

    /// It has to remove itself, as a star does.
    Ref<Node> _bonusBuffResource;
    float _bonusBuffResourceProbabilitySpawn = 0.1f;
    float _spwawPeriodMin = 1;
    float _spawnPeriodMax = 1;

    RoutineHandle _spawning;
};

} // namespace game

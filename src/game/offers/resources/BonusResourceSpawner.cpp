/*
 * Runs an endless loop that creates a find, waits until it is gone, pauses for a random period and
 * creates the next. The loop lives from OnEnable to OnDisable, and waitDestroyObject is what holds
 * it back.
 */
#include "game/offers/resources/BonusResourceSpawner.h"

namespace game {

SKERRY_REGISTER(BonusResourceSpawner);

void BonusResourceSpawner::Describe(Type<BonusResourceSpawner>& type) {
    using Spawner = BonusResourceSpawner;
    type.Field("_availableResources", &Spawner::_availableResources);
    type.Field("_bonusResource", &Spawner::_bonusResource).Required();
    type.Field("_bonusBuffResource", &Spawner::_bonusBuffResource).Required();
    type.Field("_bonusBuffResourceProbabilitySpawn", &Spawner::_bonusBuffResourceProbabilitySpawn);
    type.Field("_spwawPeriodMin", &Spawner::_spwawPeriodMin);
    type.Field("_spawnPeriodMax", &Spawner::_spawnPeriodMax);
}

Routine BonusResourceSpawner::SpawnForEver() {
    while (true) {
        co_await Until([this] { return !waitDestroyObject; });
        // Drawn anew each round, and counted from the removal of the last find rather than from
        // its creation.
        co_await GameSeconds(Random::Shared().Range(_spwawPeriodMin, _spawnPeriodMax));
        // With no point the round is skipped; waitDestroyObject stays empty, so only another
        // period passes before the next try.
        if (const Ref<Node> point = GetPoint(Random::Shared().Range(0, PointsCount()))) {
            SpawnAt(*point);
        }
    }
}

void BonusResourceSpawner::SpawnAt(const Node& point) {
    Random& random = Random::Shared();
    // At the default 0.1, a draw of 0.05 gives the buff and one of 0.4 a pile.
    if (random.Fraction() < _bonusBuffResourceProbabilitySpawn) {
        waitDestroyObject = Instantiate(_bonusBuffResource, point.Position(), point.Rotation());
        return;
    }
    if (_availableResources.empty()) {
        return;
    }

    const Ref<BonusResource> pile = Instantiate(_bonusResource, point.Position(), point.Rotation());
    const int kinds = static_cast<int>(_availableResources.size());
    pile->resourceData = _availableResources[random.Range(0, kinds)];
    // Lets the pile hand waitDestroyObject over to its pallet when the reward is earned.
    pile->spawner = this;
    waitDestroyObject = pile->GetNode();
}

} // namespace game

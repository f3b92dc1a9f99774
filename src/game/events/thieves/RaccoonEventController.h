#pragma once

#include "engine/base/Geometry.h"
#include "game/events/GameEventBase.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/IGameEventController.h"
#include "game/resources/MoneyResourceData.h"

namespace game {

class Raccoon;
class ResourcesCargo;

/// Lets raccoons loose on the stage's money, now and then, where the player is not looking.
class RaccoonEventController final : public Component,
                                     public IGameEventController,
                                     public IStageService {
public:
    static void Describe(Type<RaccoonEventController>& type);

    static bool InCameraView(const Bounds& box);

    /// The active piles of a kind, nearest to the point first.
    static std::vector<Ref<ResourcesCargo>> PilesAround(Vector3 point, Ref<ResourceData> kind);

    void SetEventState(bool enabled) override { _raccoonEvent.enabled = enabled; }
    void SetEventSettings(Vector2 tick, float chance, std::span<const Value> parameters) override;
    GameEventType GetEventType() const override { return GameEventType::Theif; }

    /// Whether this stage has thieves at all.
    bool IsEventActive() const { return _raccoonEvent.enabled; }

    /// Only while there are more piles than raccoons, and a pile and a spawn point are out of view.
    void SpawnRaccoon();

    /// Whatever the circumstances. It starts the clock's wait again.
    Ref<Raccoon> SpawnRaccoonOnPosition(Vector3 position);

    /// A raccoon calls this as it is caught.
    void OnEndRacoonEvent(Ref<Node> raccoon);

    /// The piles that a raccoon has set out for. One that flees or is caught leaves its own here.
    std::vector<Ref<ResourcesCargo>> resourcesCargoesTakeTarget;
    std::vector<Ref<Node>> raccoons;

    /// A raccoon has appeared; the last one is gone.
    Event<> onEventStart;
    Event<> onEventEnd;

private:
    void OnCreate() override;
    void OnFirstFrame() override { _upgrades.SetAvailable(IsEventActive()); }
    void OnFrame() override;

    bool FindPileToRob();
    Ref<Raccoon> Spawn(Vector3 position);

    Ref<MoneyResourceData> moneyPrefab;
    Ref<Node> racoonPrefab;
    int countMax = 6;
    GameEventBase _raccoonEvent;
    GameEventBase::EventUpgrades _upgrades;

    std::vector<Ref<ResourcesCargo>> _resourcesCargoes;
    Ref<ResourcesCargo> _targetSpawn;
    Ref<GameEventsCollection> _eventsCollection;
};

} // namespace game

#pragma once

#include "game/events/GameEventBase.h"
#include "game/events/IGameEventController.h"

#include <optional>

namespace game {

/// Now and then drops a star where the player can see it and walk to it, whatever else is going on.
class StarSpawnController final : public Component, public IGameEventController {
public:
    static void Describe(Type<StarSpawnController>& type);

    void SetEventState(bool enabled) override { _starEvent.enabled = enabled; }
    void SetEventSettings(Vector2 tick, float chance, std::span<const Value> parameters) override;
    GameEventType GetEventType() const override { return GameEventType::StarFall; }

private:
    void OnCreate() override { _starEvent.ResetEvent(); }
    void OnFrame() override;

    Routine DropStar();

    /// One try at random.
    std::optional<Vector3> FindPlace() const;

    float _minRadius = 0;
    float _maxRadius = 0;
    Ref<Node> _starPrefab;
    GameEventBase _starEvent;
};

} // namespace game

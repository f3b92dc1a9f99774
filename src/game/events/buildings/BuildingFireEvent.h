#pragma once

#include "game/events/buildings/BuildingEventType.h"

namespace game {

class FireMeshEmitter;

/// Blazes all over a building, which go out one by one as it is repaired.
class BuildingFireEvent final : public BuildingEventType {
public:
    static void Describe(Type<BuildingFireEvent>& type);

    BuildingFireEvent() : BuildingEventType(BuildingEventEnum::Fire) {}

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    Ref<FireMeshEmitter> _fireEmitter;
};

} // namespace game

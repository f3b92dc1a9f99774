#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/events/buildings/BuildingEventType.h"

namespace game {

/// A cloud of germs that hangs about a building until it is cured.
class BuildingVirusEvent final : public BuildingEventType {
public:
    static void Describe(Type<BuildingVirusEvent>& type);

    BuildingVirusEvent() : BuildingEventType(BuildingEventEnum::Virus) {}

    void Enter() override;
    void Exit() override;

private:
    Ref<ParticleSystem> _virusFx;
};

} // namespace game

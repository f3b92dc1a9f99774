#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/events/IGameEvent.h"

namespace game {

class Building;
class ResourcesCargo;

/// Shares the stage's work out: which buildings need help, which of them have a fireman or a doctor
/// coming, and which piles of money a worker has claimed.
class InteractiveCharacterController final : public Component, public IStageService {
public:
    static void Describe(Type<InteractiveCharacterController>& type);

    void SetEventBuilding(Ref<Building> building, bool enable);
    void SetTargetBuilding(Ref<Building> building, bool enable);
    bool IsFreeBuilding(Ref<Building> building) const;

    /// A building with this kind of event: one that nobody has chosen, if there is such a one.
    Ref<Building> GetFreeBuilding(GameEventType kind) const;

    /// Claims a free cargo, and frees a claimed one.
    void SetTargetCargos(Ref<ResourcesCargo> cargo);
    bool IsFreeCargo(Ref<ResourcesCargo> cargo) const;

    std::vector<Ref<Building>> eventBuildings;
    std::vector<Ref<Building>> targetBuildings;
    std::vector<Ref<ResourcesCargo>> targetCargos;
};

} // namespace game

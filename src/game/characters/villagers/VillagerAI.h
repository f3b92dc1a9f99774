#pragma once

#include "framework/movement/IArtificialBehavior.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/buildings/entertainment/EntertainmentProduct.h"

namespace game {

class CharacterContentmentState;
class ICharacterEnterable;
class Villager;

/// What a villager does all day. A walker roams the islands, and goes wherever the mood's wish can
/// be had; the others stay at their job in the garden.
class VillagerAI final : public Component, public IArtificialBehavior {
public:
    enum class VillagerBehaviour { None, Walk, Cut, Watering };
    enum class VillagerWalkTarget { None, random, entertainment };

    static void Describe(Type<VillagerAI>& type);

    void InitializeAI();
    void EnableAI() override;

    /// A walk that is under way goes on.
    void DisableAI() override;

    void SetBehaviour(VillagerBehaviour behaviour);

    /// Drops what the villager was walking for, unless it is the same.
    void SetWalkTarget(VillagerWalkTarget target);

    /// Walks in at the door, and comes out `exitTime` seconds of real time later.
    void GoToBuilding(Ref<ICharacterEnterable> building, float exitTime, Callback<> onExit);

private:
    void OnFrame() override { UpdateWalkTarget(); }

    void UpdateWalkTarget();
    Routine Roam();
    Routine StrollTo(Vector3 point);
    Routine SeekEntertainment();
    Routine Visit(Ref<ICharacterEnterable> building, float exitTime, Callback<> onExit);
    bool HeadFor(Vector3 entrance);
    Wait Arrival() const;

    Ref<Villager> host;
    Ref<NavmeshNavigator> hostNavigation;
    Ref<CharacterContentmentState> _contentmentState;

    /// How far from one of the islands' spawn points a stroll may end.
    float maxWalkRadius = 0;

    VillagerBehaviour _villagerBehaviour = VillagerBehaviour::None;
    VillagerWalkTarget _walkTarget = VillagerWalkTarget::None;
    bool isRunning = false;
    EntertainmentPtr _currentEntertainment;
};

} // namespace game

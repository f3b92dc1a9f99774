#pragma once

#include "framework/movement/IArtificialBehavior.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/resources/Recipe.h"

#include <optional>

namespace game {

class Assistant;
class Building;
class ResourceExchanger;
class ResourcesCargo;
class StateMachine;

/// An assistant's errands: find a site that lacks something which lies on a pile, fetch it, and
/// hand it in; what is left over goes to the exchanger. These are the handlers of the states that
/// the template's `StateMachine` draws.
class AssistantAI final : public Component, public IArtificialBehavior {
public:
    static void Describe(Type<AssistantAI>& type);

    void DisableAI() override { isRunning = false; }
    void EnableAI() override { isRunning = true; }

    void OnEnterIdleState();
    void OnUpdateRandomWalk();
    void OnUpdateFindTarget();
    void OnEnterFindResources();
    void OnUpdateGetResource();
    void OnEnterFindBuildingDestination();
    void OnUpdateGoToBuilding();
    void OnUpdateDropResources();
    void OnUpdateCheckTargetCompletion();
    void OnEnterSellResources();
    void OnUpdateCellResources();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Chooses a line of the target's price, and the piles that can serve it.
    bool FindResourceRequriments();
    Routine ReachCargo();
    bool ChooseCargo();
    void TakeFromCargo();
    void ChooseAgain();
    void ServeAgainOrMoveOn() const;
    void DropLeftoversUnseen();

    /// Whether it has arrived.
    bool WalkTo(Vector3 point) const;
    int CarriedCount() const;

    Ref<Assistant> host;
    Ref<NavmeshNavigator> hostNavigation;
    bool isRunning = false;
    Ref<StateMachine> _stateMachine;

    Ref<Building> currentTarget;
    std::shared_ptr<ResourcesRequirement> requirements;
    std::vector<Ref<ResourcesCargo>> allRequrimentsCargos;
    Ref<ResourcesCargo> cargo;
    Ref<ResourceExchanger> _exchangerTarget;
    RoutineHandle _cargoSearch;

    // Where to stand.
    std::optional<Vector3> cargoEnterPoint;
    std::optional<Vector3> brindResourcesTargetPos;
    Vector3 randomTargetPoint;

    // The game times of the next polls.
    float checkPointDelay = 0;
    float findTargetDelay = 0;

    float randomWalkRepathTime = 0; ///< Seconds of the random walk that are left.
    float waitResourcesTime = 0;    ///< Seconds spent at the pile.
    float outOfFrustumDelay = 0;    ///< Seconds out of sight while selling.
};

} // namespace game

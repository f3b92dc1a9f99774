#pragma once

#include "framework/movement/Character.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class House;
class VillagerAI;

/// The body of someone who lives in a house, with the tools for the two jobs in the garden.
class Villager final : public Character {
public:
    static void Describe(Type<Villager>& type);

    void Initialize() override;
    void ConnectToHouse(Ref<House> house) { connectedHouse = house; }

    /// Either job is done on the spot, until the villager is hidden.
    void StartCutBush();
    void StartWatering();

    void Hide();
    void Show();

    Ref<VillagerAI> behaviour;
    Ref<House> connectedHouse;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { UpdateAnimation(); }

    Routine ScatterLeaves(Ref<ParticleSystem> leaves);

    Ref<Node> cutToolPrefab;
    Ref<Node> wateringToolPrefab;
    Ref<Node> rightHand;

    Ref<Node> _cutTool;
    Ref<Node> _wateringTool;
    RoutineHandle _leaves;

    /// Which of the two ways of cutting is being played.
    int cutID = 0;
};

} // namespace game

#pragma once

#include "engine/base/Geometry.h"
#include "framework/movement/Character.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/events/buildings/BuildingEventType.h"

namespace game {

class BuildingEventsController;
class BuildingEventServiceCar;
class InteractiveCharacterController;
class WaterEventAnimation;

/// What a fireman or a doctor does: strolls about the islands, hurries to a building that has their
/// kind of trouble, and works there until it is over.
class Character_EventService final : public Component {
public:
    enum class CharacterState { Move, MoveToBuilding, FixingIncident };

    static void Describe(Type<Character_EventService>& type);

    static Vector3 RandomPointInBounds(const Bounds& box);

    Ref<Character> character() const { return _character; }
    CharacterState characterState() const { return _characterState; }

    /// Drops everything, walks to the car's nearest door and gets in.
    void EnterServiceCar(Ref<BuildingEventServiceCar> car);

    /// Drops everything, walks to the building's door and goes in.
    void EnterEventBuilding(Ref<Building> building);

    bool isRandomMoveable = true;
    bool isFindEventBuildings = true;

    /// Heads for the first building in trouble, whoever else is going there.
    bool isCanFindOtherBuildings = false;

    std::string animKey;
    float maxWalkRadius = 8; ///< How far from an island's spawn point a stroll may end.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void EaseWorkAnimation() const;
    Ref<Building> FindBuildingInTrouble() const;
    bool IsEventRunning() const;
    void SetOnCall(bool onCall) const;

    Routine AnswerCall();
    Routine Approach();
    Routine Fix();
    Routine Wander();
    Routine Board(Ref<BuildingEventServiceCar> car);
    Routine WalkIn(Ref<Building> building);

    Ref<Character> _character;
    Ref<NavmeshNavigator> _navigator;
    BuildingEventEnum _eventType = BuildingEventEnum::Fire;
    Ref<WaterEventAnimation> waterEventAnimation;

    Ref<BuildingEventsController> _eventsController;
    Ref<InteractiveCharacterController> _interactiveCharacterController;
    Ref<Building> _targetBuilding;
    CharacterState _characterState = CharacterState::Move;
};

} // namespace game

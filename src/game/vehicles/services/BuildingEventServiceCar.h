#pragma once

#include "game/buildings/Building.h"
#include "game/events/buildings/BuildingEventType.h"
#include "game/vehicles/cars/TraficAI.h"

namespace game {

class BuildingEventsController;
class Character_EventService;

/// The crew of a fire truck or an ambulance. They drive to the nearest building that has their kind
/// of trouble and help from the road; after a while with nothing to do they go home, and vanish.
class BuildingEventServiceCar final : public Component {
public:
    enum class ServiceCarState { Idle, FixingIncident, ReturnToStation };

    static void Describe(Type<BuildingEventServiceCar>& type);

    void ConnectToStation(Ref<IBuilding_ServiceStation> station) { _station = station; }

    void DriveToFiredBuilding(Ref<Building> building);
    void DriveToStation();
    void OnArriveToEvent();
    void OnArriveStation();
    void FinishBuildingEvent();

    /// Empty for a car without doors.
    Ref<Node> GetClosestExit(Vector3 pos) const;

    /// Takes in one of its own passengers, and nobody else.
    void EnterConnectedCharacter(Ref<Character_EventService> character);

    ServiceCarState carState() const { return _carState; }

    Event<Ref<Building>> onArriveToEvent;

    /// Raised twice when the trouble ends while the car is on its way.
    Event<> onEventFinished;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Puff(); }
    void OnFrame() override;

    bool AnswerNearestCall();
    bool IsNeeded() const;
    void Puff() const;

    BuildingEventEnum _eventType = BuildingEventEnum::Fire;
    Ref<Node> _characterPrefab; ///< No car brings passengers yet.
    Ref<TraficAI> _traficAI;
    std::vector<Ref<Node>> _exits;

    Ref<Building> _currentBuilding;
    Ref<BuildingEventsController> _eventController;
    Ref<IBuilding_ServiceStation> _station;
    std::vector<Ref<Character_EventService>> _instancedServiceCharacters;
    ServiceCarState _carState = ServiceCarState::Idle;
    float _returnToStation = 0; ///< Seconds idle since the last job.
};

} // namespace game

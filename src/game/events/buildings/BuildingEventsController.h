#pragma once

#include "game/events/GameEventBase.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/buildings/BuildingEventHolder.h"

namespace game {

class InteractiveCharacterController;

/// The stage's schedule of fires and viruses: at each tick it may pick a building to strike. While
/// it is switched off, no clock runs.
class BuildingEventsController final : public Component, public IStageService {
public:
    /// A circumstance that makes a building likelier to be struck.
    struct Modificator {
        struct PassData {
            int controllerID = 0; ///< The candidate, as an index into `controllers`.
            std::span<const Ref<BuildingEventHolder>> controllers;
            BuildingEventEnum state = BuildingEventEnum::Fire;
        };

        static void Describe(Type<Modificator>& type);

        virtual ~Modificator() = default;
        virtual bool IsConditionPassed(const PassData& data) const = 0;

        float addChance = 0; ///< In percent.
    };

    /// One clock of the schedule.
    struct BuildingEvent : GameEventBase {
        static void Describe(Type<BuildingEvent>& type);

        using GameEventBase::GameEventBase;

        BuildingEventEnum state = BuildingEventEnum::Fire;
        std::vector<std::shared_ptr<Modificator>> modificators;
    };

    struct BuildingEventUpgrades : GameEventBase::EventUpgrades {
        static void Describe(Type<BuildingEventUpgrades>& type);

        BuildingEventEnum eventType = BuildingEventEnum::Fire;
    };

    static void Describe(Type<BuildingEventsController>& type);

    /// Adds a clock, unless its range is zero.
    void AddEvent(BuildingEventEnum state, float tickMin, float tickMax, float baseChance,
                  float visionModificator, float neighborModificator);
    void ClearEvents() { _events.clear(); }

    /// Draws new intervals, but not for clocks that have just been put back.
    void ResetEvents();

    /// Whether the schedule has this kind, enabled or not.
    bool EventTypeExist(BuildingEventEnum state) const;
    const std::vector<BuildingEvent>& events() const { return _events; }

    /// The holders call these three.
    void AddStateController(Ref<BuildingEventHolder> holder);
    void StartEvent(BuildingEventEnum state, Ref<BuildingEventHolder> holder);
    void EndEvent(BuildingEventEnum state, Ref<BuildingEventHolder> holder);

    /// Both are empty when no building is in that state.
    Ref<BuildingEventHolder> FindControllerByState(BuildingEventEnum state) const;
    Ref<BuildingEventHolder> FindClosestControllerByState(BuildingEventEnum state,
                                                          Vector3 position) const;

    /// Those of the buildings that stand, in a random order.
    const std::vector<Ref<BuildingEventHolder>>& stateControllers() const {
        return _stateControllers;
    }

    Event<BuildingEventEnum, Ref<BuildingEventHolder>> onEvent;
    Event<BuildingEventEnum, Ref<BuildingEventHolder>> onEventEnd;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StrikeSomeBuilding(const BuildingEvent& entry);
    float ChanceOf(const BuildingEvent& entry, int holderIndex) const;
    void GiveRespite(BuildingEventEnum state);

    std::vector<BuildingEvent> _events;
    std::vector<BuildingEventUpgrades> _eventsUpgrades;

    std::vector<Ref<BuildingEventHolder>> _stateControllers;
    Ref<InteractiveCharacterController> _interactiveCharacterController;
    Ref<GameEventsCollection> _eventsCollection;
};

} // namespace game

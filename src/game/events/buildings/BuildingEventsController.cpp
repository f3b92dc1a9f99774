/*
 * Decides when and where buildings catch fire or fall sick. Each clock of the schedule ticks in
 * OnFrame unless it is disabled or held by another exclusive kind; a tick rolls for the idle
 * buildings in turn, and the first that accepts is struck. The holder then calls back into
 * StartEvent, and later EndEvent, which pass the news to the characters, the listeners and the
 * shared collection. That collection is what holds the clocks of the other kinds.
 */
#include "game/events/buildings/BuildingEventsController.h"

#include "framework/functions/Extensions.h"
#include "game/events/buildings/InteractiveCharacterController.h"
#include "game/events/buildings/Modificators.h"

namespace game {
namespace {

/// After an outbreak, no clock of its kind ticks for at least this long.
constexpr float respiteSeconds = 10;
constexpr float neighbourDistance = 15;

} // namespace

SKERRY_REGISTER(BuildingEventsController);

void BuildingEventsController::Modificator::Describe(Type<Modificator>& type) {
    type.Field("addChance", &Modificator::addChance);
}

void BuildingEventsController::BuildingEvent::Describe(Type<BuildingEvent>& type) {
    type.Base<GameEventBase>();
    type.Field("state", &BuildingEvent::state);
    type.Field("modificators", &BuildingEvent::modificators);
}

void BuildingEventsController::BuildingEventUpgrades::Describe(Type<BuildingEventUpgrades>& type) {
    type.Base<EventUpgrades>();
    type.Field("eventType", &BuildingEventUpgrades::eventType);
}

void BuildingEventsController::Describe(Type<BuildingEventsController>& type) {
    type.Field("_events", &BuildingEventsController::_events);
    type.Field("_eventsUpgrades", &BuildingEventsController::_eventsUpgrades);
}

void BuildingEventsController::OnCreate() {
    _interactiveCharacterController = DiNodeExternal::Get<InteractiveCharacterController>();
    _eventsCollection = DiNodeExternal::Get<GameEventsCollection>();
}

void BuildingEventsController::OnFirstFrame() {
    for (const BuildingEventUpgrades& group : _eventsUpgrades) {
        // Judged once, from the schedule as it stands on this frame; clocks added or cleared later
        // do not change it here.
        group.SetAvailable(EventTypeExist(group.eventType));
    }
}

void BuildingEventsController::OnFrame() {
    for (BuildingEvent& entry : _events) {
        const bool runs = entry.enabled && !_eventsCollection->IsHeld(ToGameEventType(entry.state));
        // Tick itself is skipped for a held clock, not just its outcome. A fire that starts in
        // this loop already holds the Virus clocks that come after it.
        if (runs && entry.Tick()) {
            StrikeSomeBuilding(entry);
        }
    }
}

void BuildingEventsController::StrikeSomeBuilding(const BuildingEvent& entry) {
    for (int index = 0; index < std::ssize(_stateControllers); ++index) {
        const Ref<BuildingEventHolder> holder = _stateControllers[index];
        // Busy buildings are passed over, since SetBuildingState would replace their trouble. The
        // others roll one by one, so more buildings mean more outbreaks: at 20 percent, two
        // willing ones give 20 + 0.8 * 20 = 36 percent. One that refuses, as in its cooldown,
        // leaves the tick to the next.
        if (holder->currentState() == nullptr && GameEventBase::Roll(ChanceOf(entry, index)) &&
            holder->SetBuildingState(entry.state)) {
            GiveRespite(entry.state);
            return;
        }
    }
}

float BuildingEventsController::ChanceOf(const BuildingEvent& entry, int holderIndex) const {
    float chance = entry.baseChance;
    for (const std::shared_ptr<Modificator>& modificator : entry.modificators) {
        if (modificator->IsConditionPassed({holderIndex, _stateControllers, entry.state})) {
            // Bonuses are added, not multiplied: a base of 10 with bonuses of 5 and 20 that both
            // apply gives 35.
            chance += modificator->addChance;
        }
    }
    return chance;
}

void BuildingEventsController::GiveRespite(BuildingEventEnum state) {
    for (BuildingEvent& entry : _events) {
        // The schedule may list a kind more than once, so all its clocks are put back, not just
        // the one that struck.
        if (entry.state == state) {
            entry.MoveTimer(respiteSeconds);
        }
    }
}

void BuildingEventsController::AddEvent(BuildingEventEnum state, float tickMin, float tickMax,
                                        float baseChance, float visionModificator,
                                        float neighborModificator) {
    // A zero range is how the remote loader passes on a building event that has no clock.
    if (Approximately(Vector3(tickMin, tickMax, 0), Vector3(0))) {
        return;
    }

    BuildingEvent& entry = _events.emplace_back(tickMin, tickMax, baseChance, true);
    entry.state = state;

    if (visionModificator > 0) {
        const auto vision = std::make_shared<VisionModificator>();
        vision->addChance = visionModificator;
        entry.modificators.push_back(vision);
    }
    if (neighborModificator > 0) {
        const auto neighbour = std::make_shared<NeighborModificator>();
        neighbour->addChance = neighborModificator;
        neighbour->maxDistance = neighbourDistance;
        entry.modificators.push_back(neighbour);
    }
}

void BuildingEventsController::ResetEvents() {
    for (BuildingEvent& entry : _events) {
        // Time below zero marks a clock that was put back; a reset would cut its respite short.
        if (entry.GetTimePassed() >= 0) {
            entry.ResetEvent();
        }
    }
}

bool BuildingEventsController::EventTypeExist(BuildingEventEnum state) const {
    return std::ranges::find(_events, state, &BuildingEvent::state) != _events.end();
}

void BuildingEventsController::AddStateController(Ref<BuildingEventHolder> holder) {
    if (!Extensions::In(holder, _stateControllers)) {
        _stateControllers.push_back(holder);
        // StrikeSomeBuilding starts at the front, so earlier places have better odds; shuffling
        // keeps the order of registration from deciding them.
        Extensions::Shuffle(_stateControllers);
    }
}

void BuildingEventsController::StartEvent(BuildingEventEnum state,
                                          Ref<BuildingEventHolder> holder) {
    _interactiveCharacterController->SetEventBuilding(holder->building(), true);
    onEvent(state, holder);
    _eventsCollection->AddEvent(holder);
}

void BuildingEventsController::EndEvent(BuildingEventEnum state, Ref<BuildingEventHolder> holder) {
    _interactiveCharacterController->SetEventBuilding(holder->building(), false);
    // The holder still has its state here, so the collection reads the right kind. Listeners of
    // onEventEnd find it gone from the collection, yet FindControllerByState can still return it.
    _eventsCollection->RemoveEvent(holder);
    onEventEnd(state, holder);
}

Ref<BuildingEventHolder>
BuildingEventsController::FindControllerByState(BuildingEventEnum state) const {
    for (const Ref<BuildingEventHolder>& holder : _stateControllers) {
        if (holder->IsIn(state)) {
            return holder;
        }
    }
    return {};
}

Ref<BuildingEventHolder>
BuildingEventsController::FindClosestControllerByState(BuildingEventEnum state,
                                                       Vector3 position) const {
    Ref<BuildingEventHolder> closest;
    float least = infinity;
    for (const Ref<BuildingEventHolder>& holder : _stateControllers) {
        const float distance = glm::distance(holder->Position(), position);
        // The strict comparison keeps the earlier of two that are equally near.
        if (holder->IsIn(state) && distance < least) {
            closest = holder;
            least = distance;
        }
    }
    return closest;
}

} // namespace game

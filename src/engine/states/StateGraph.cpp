/*
 * Runs a state machine from a table of named states with events. Trigger checks the transition,
 * raises the exit event and hands over to Enter, while Force goes to Enter directly. `_current`
 * and `_isLeaving` are up to date before an enter event runs, so that event may itself trigger or
 * force.
 */
#include "engine/states/StateGraph.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Steps run from the lowest priority up, so this comes ahead of components with a greater number.
constexpr int beforeGameComponents = -10'000;

} // namespace

SKERRY_REGISTER(StateGraph);

void StateGraph::State::Describe(Type<State>& type) {
    type.Field("to", &State::to);
    type.Field("onEnter", &State::onEnter);
    type.Field("onExit", &State::onExit);
    type.Field("onFrame", &State::onFrame);
}

void StateGraph::Describe(Type<StateGraph>& type) {
    type.Priority(beforeGameComponents);
    type.Field("entry", &StateGraph::_entry).Required();
    type.Field("states", &StateGraph::_states).Required();
    type.Operation("Trigger", &StateGraph::TriggerNamed);
    type.Operation("Force", &StateGraph::ForceNamed);
}

void StateGraph::Trigger(std::string_view id) {
    EnterFirstState();

    const State& current = StateNamed(_current);
    if (std::ranges::find(current.to, id) == current.to.end()) {
        Log::Warning("{} has no transition from \"{}\" to \"{}\"", Label(), _current, id);
        return;
    }

    // An exit event that triggers does not run again, and its choice stands over this one.
    if (!std::exchange(_isLeaving, true)) {
        current.onExit();
    }
    // If the exit event chose a state by Trigger or Force, Enter has cleared the flag, and
    // entering `id` now would override that choice.
    if (_isLeaving) {
        Enter(id);
    }
}

void StateGraph::Force(std::string_view id) {
    if (_states.Find(id) == nullptr) {
        Log::Warning("{} has no state \"{}\"", Label(), id);
        return;
    }
    Enter(id);
}

void StateGraph::OnCreate() {
    // A misspelt transition is a fault now, not when it is first taken.
    for (const auto& [id, state] : _states) {
        for (const std::string& next : state.to) {
            StateNamed(next);
        }
    }
}

void StateGraph::OnFirstFrame() {
    EnterFirstState();
}

void StateGraph::OnFrame() {
    StateNamed(CurrentState()).onFrame();
}

// Trigger calls this too, so that a trigger before the first frame leaves from the entry state.
void StateGraph::EnterFirstState() {
    if (_current.empty()) {
        Enter(_entry);
    }
}

void StateGraph::Enter(std::string_view id) {
    _isLeaving = false;
    // Looked up first, so that an unknown id throws before `_current` changes.
    const State& state = StateNamed(id);
    _current = id;
    state.onEnter();
}

const StateGraph::State& StateGraph::StateNamed(std::string_view id) const {
    const State* state = _states.Find(id);
    if (state == nullptr) {
        throw DataError(fmt::format("there is no state \"{}\"", id));
    }
    return *state;
}

} // namespace engine

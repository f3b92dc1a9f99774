/*
 * Finds states by id and runs their events. A trigger checks the current state's transitions, runs
 * its exit event and then makes the same jump as a forced change, which by itself runs no exit
 * event.
 */
#include "game/characters/workers/StateMachine.h"

namespace game {

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("id", &State::id).Required();
    type.Field("transitions", &State::transitions);
    type.Field("onEnter", &State::onEnter);
    type.Field("onUpdate", &State::onUpdate);
    type.Field("onExit", &State::onExit);
}

SKERRY_REGISTER(StateMachine);

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("states", &StateMachine::states).Required();
}

void StateMachine::Trigger(std::string_view id) {
    State& state = states.at(_current);
    if (std::ranges::find(state.transitions, id) == state.transitions.end()) {
        Log::Warning("{} has no transition from \"{}\" to \"{}\"", Label(), state.id, id);
        return;
    }

    state.onExit();
    Force(id);
}

void StateMachine::Force(std::string_view id) {
    const auto next = std::ranges::find(states, id, &State::id);
    if (next == states.end()) {
        Log::Warning("{} has no state \"{}\"", Label(), id);
        return;
    }

    // The index moves before the enter event runs, so a handler that asks for the current state
    // gets the new one.
    _current = static_cast<std::size_t>(next - states.begin());
    next->onEnter();
}

} // namespace game

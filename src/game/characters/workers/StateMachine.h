#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace game {

/// A graph of named states that is drawn in content, where each state's events are wired to a
/// brain's handlers. It starts in its first state, without entering it.
class StateMachine final : public Component {
public:
    struct State {
        static void Describe(Type<State>& type);

        std::string id;
        std::vector<std::string> transitions; ///< The states that can be triggered from this one.
        Event<> onEnter;
        Event<> onUpdate;
        Event<> onExit;
    };

    static void Describe(Type<StateMachine>& type);

    /// Follows a transition. Without one it logs a warning, and nothing changes.
    void Trigger(std::string_view id);

    /// Enters the state from anywhere.
    void Force(std::string_view id);

    const std::string& CurrentState() const { return states.at(_current).id; }

private:
    void OnFrame() override { states.at(_current).onUpdate(); }

    std::vector<State> states;
    std::size_t _current = 0;
};

} // namespace game

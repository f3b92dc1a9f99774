#pragma once

#include "engine/base/Event.h"
#include "engine/base/Table.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {

/// A state machine that is drawn in content: named states, the ways between them, and the calls
/// that each makes. It enters its entry state ahead of other components' first-frame steps.
///
///     StateGraph:
///       entry: Idle
///       states:
///         Idle: {to: [Fetch], onEnter: [Brain.Rest]}
///         Fetch: {to: [Idle], onFrame: [Brain.Walk], onExit: [Brain.Stop]}
class StateGraph final : public Component {
public:
    struct State {
        static void Describe(Type<State>& type);

        std::vector<std::string> to; ///< The states that can be triggered from this one.
        Event<> onEnter;
        Event<> onExit;
        Event<> onFrame;
    };

    static void Describe(Type<StateGraph>& type);

    /// Follows the transition to `id`: the exit and enter events have run on return, and may
    /// trigger in their turn. Where there is no such transition it warns, and nothing changes.
    void Trigger(std::string_view id);

    /// Enters `id` whatever the transitions say, with no exit event. An unknown id is a warning.
    void Force(std::string_view id);

    const std::string& CurrentState() const { return _current.empty() ? _entry : _current; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // For content and scripts, whose arguments own their text.
    void TriggerNamed(const std::string& id) { Trigger(id); }
    void ForceNamed(const std::string& id) { Force(id); }

    void EnterFirstState();
    void Enter(std::string_view id);
    const State& StateNamed(std::string_view id) const;

    std::string _entry;
    Table<State> _states;

    std::string _current; ///< Empty until the entry state is entered.
    bool _isLeaving = false;
};

} // namespace engine

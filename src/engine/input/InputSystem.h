#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Service.h"

#include <bitset>
#include <vector>

namespace engine {

/// Turns what the host reports, whenever that may be, into one state for each frame.
class InputSystem final : public System {
public:
    struct Report {
        enum class Kind { Press, Move, Release, Cancel, CancelAll, KeyDown, KeyUp, Text };

        Kind kind = Kind::Move;
        int subject = 0; ///< A finger or a key.
        Vector2 position;
        std::string text;
    };

    struct State {
        std::vector<Touch> touches;
        Vector2 pointer;
        std::bitset<keyCount> held;
        std::bitset<keyCount> pressed;
        std::bitset<keyCount> released;
        std::string typed;
    };

    static constexpr int order = -200;

    void Add(Report report) { _waiting.push_back(std::move(report)); }
    const State& Current() const { return _state; }

    int Order() const override { return order; }
    void BeginFrame() override;

private:
    void ForgetLastFrame();

    /// These return false for a report that would hide an earlier one, and so must wait a frame.
    bool Take(const Report& report);
    bool TakeTouch(const Report& report);
    bool TakeKeyDown(int key);
    bool CancelEverything();

    std::vector<Report> _waiting;
    State _state;
};

} // namespace engine

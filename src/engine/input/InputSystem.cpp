/*
 * Queues input reports and folds them into one state as each frame begins. Reports are taken
 * strictly in order until one would hide something that the frame already shows; that one and
 * those behind it wait for the next frame.
 */
#include "engine/input/InputSystem.h"

namespace engine {

void InputSystem::BeginFrame() {
    ForgetLastFrame();

    auto next = _waiting.begin();
    // Stopping at the first refusal, rather than skipping it, keeps the order of the reports.
    while (next != _waiting.end() && Take(*next)) {
        ++next;
    }
    _waiting.erase(_waiting.begin(), next);

    if (!_state.touches.empty()) {
        _state.pointer = _state.touches.front().position;
    }
}

void InputSystem::ForgetLastFrame() {
    // These touches have had their one frame of being seen as ended.
    std::erase_if(_state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    _state.pressed.reset();
    _state.released.reset();
    _state.typed.clear();
}

bool InputSystem::Take(const Report& report) {
    switch (report.kind) {
    case Report::Kind::KeyDown:
        return TakeKeyDown(report.subject);
    case Report::Kind::KeyUp:
        // Only a key that was held counts as released, and a second KeyUp in the frame does not
        // wipe out the first.
        _state.released[report.subject] =
            _state.released[report.subject] || _state.held[report.subject];
        _state.held.reset(report.subject);
        return true;
    case Report::Kind::Text:
        _state.typed += report.text;
        return true;
    case Report::Kind::CancelAll:
        return CancelEverything();
    default:
        return TakeTouch(report);
    }
}

bool InputSystem::TakeTouch(const Report& report) {
    const auto touch = std::ranges::find(_state.touches, report.subject, &Touch::finger);
    if (touch == _state.touches.end()) {
        if (report.kind == Report::Kind::Press) {
            _state.touches.push_back({.finger = report.subject, .position = report.position});
        }
        // Counts as taken, so that a stray report does not block the queue.
        return true;
    }
    // A release right after a press waits a frame, as does a new press of a finger that has just
    // ended.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
        return false;
    }

    if (report.kind == Report::Kind::Release) {
        touch->phase = TouchPhase::Ended;
    } else if (report.kind == Report::Kind::Cancel) {
        touch->phase = TouchPhase::Canceled;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves within a frame add up: from 10 to 14 to 11 gives a delta of 1. A repeated Press of
        // a finger that is down lands here too.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

// A press and release in one frame leave the key both pressed and released but not held; a second
// press waits.
bool InputSystem::TakeKeyDown(int key) {
    // Within a frame, keys count as coming before the text: Backspace must not overtake a letter.
    if (_state.pressed[key] || !_state.typed.empty()) {
        return false;
    }
    _state.pressed.set(key);
    _state.held.set(key);
    return true;
}

bool InputSystem::CancelEverything() {
    // Cancelling now would hide a touch that has just begun.
    if (std::ranges::count(_state.touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }

    for (Touch& touch : _state.touches) {
        if (touch.IsDown()) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    // Must come before the reset, which forgets which keys were down.
    _state.released |= _state.held;
    _state.held.reset();
    return true;
}

} // namespace engine

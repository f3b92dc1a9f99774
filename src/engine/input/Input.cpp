/*
 * Static access to the input service. The queries read the state of the current frame, while the
 * host's calls only queue reports, which the service turns into state when a later frame begins. A
 * report is therefore not visible to a query made right after it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

using ReportKind = InputSystem::Report::Kind;

const InputSystem::State& CurrentInput() {
    return Service<InputSystem>().Current();
}

void ReportInput(ReportKind kind, int subject = 0, Vector2 position = {}) {
    Service<InputSystem>().Add({kind, subject, position});
}

} // namespace

std::span<const Touch> Input::Touches() {
    return CurrentInput().touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

// Once the oldest touch is removed the next one moves up, so with two fingers down the pointer
// passes to the second.
const Touch* Input::FirstTouch() {
    return Touches().empty() ? nullptr : &Touches().front();
}

Vector2 Input::PointerPosition() {
    return CurrentInput().pointer;
}

bool Input::IsPointerHeld() {
    return FirstTouch() != nullptr && FirstTouch()->IsDown();
}

bool Input::WasPointerPressed() {
    return FirstTouch() != nullptr && FirstTouch()->phase == TouchPhase::Began;
}

// True for a cancelled touch as well. It works because an ended touch stays listed for one frame.
bool Input::WasPointerReleased() {
    return FirstTouch() != nullptr && !FirstTouch()->IsDown();
}

bool Input::IsKeyHeld(Key key) {
    return CurrentInput().held[static_cast<int>(key)];
}

bool Input::WasKeyPressed(Key key) {
    return CurrentInput().pressed[static_cast<int>(key)];
}

bool Input::WasKeyReleased(Key key) {
    return CurrentInput().released[static_cast<int>(key)];
}

const std::string& Input::TypedText() {
    return CurrentInput().typed;
}

void Input::Press(Vector2 position, int finger) {
    ReportInput(ReportKind::Press, finger, position);
}

void Input::Move(Vector2 position, int finger) {
    ReportInput(ReportKind::Move, finger, position);
}

void Input::Release(int finger) {
    ReportInput(ReportKind::Release, finger);
}

void Input::Cancel(int finger) {
    ReportInput(ReportKind::Cancel, finger);
}

void Input::CancelAll() {
    ReportInput(ReportKind::CancelAll);
}

void Input::PressKey(Key key) {
    // Keys travel in the same subject field as fingers; the kind tells which it is.
    ReportInput(ReportKind::KeyDown, static_cast<int>(key));
}

void Input::ReleaseKey(Key key) {
    ReportInput(ReportKind::KeyUp, static_cast<int>(key));
}

void Input::Type(std::string_view text) {
    // The text is copied, since the report may outlive the view.
    Service<InputSystem>().Add({.kind = ReportKind::Text, .text = std::string(text)});
}

} // namespace engine

/*
 * Translates SDL events into calls on the engine's input. FeedInput picks a helper by event type.
 * Mouse and finger positions both pass through ToScreenPixels, so they end up in the same pixel
 * space with its origin at the bottom left, while keys are looked up in a table of runs. Nothing
 * is stored here between events.
 */
#include "desktop/window/InputEvents.h"

#include "engine/input/Input.h"

#include <array>

namespace desktop {

using namespace engine;

namespace {

/// SDL's codes from `first` to `last` are the keys from `key` on.
struct KeyRun {
    Key key;
    SDL_Keycode first;
    // A run that names no last code covers a single key.
    SDL_Keycode last = first;
};

// Within a run only the distance from the first code is carried over, so the values of Key must
// follow the same sequence as SDL's codes. Several codes may lead to one key, as both Shift keys
// do.
constexpr auto keyRuns = std::to_array<KeyRun>({
    {Key::A, SDLK_a, SDLK_z},     {Key::Digit0, SDLK_0, SDLK_9},
    {Key::F1, SDLK_F1, SDLK_F12}, {Key::Space, SDLK_SPACE},
    {Key::Return, SDLK_RETURN},   {Key::Return, SDLK_KP_ENTER},
    {Key::Escape, SDLK_ESCAPE},   {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE},   {Key::Tab, SDLK_TAB},
    {Key::Left, SDLK_LEFT},       {Key::Right, SDLK_RIGHT},
    {Key::Up, SDLK_UP},           {Key::Down, SDLK_DOWN},
    {Key::Shift, SDLK_LSHIFT},    {Key::Shift, SDLK_RSHIFT},
    {Key::Control, SDLK_LCTRL},   {Key::Control, SDLK_RCTRL},
    {Key::Alt, SDLK_LALT},        {Key::Alt, SDLK_RALT},
});

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;

    // A key that is held is pressed once. Only rubbing out text repeats.
    if (event.repeat != 0 && code != SDLK_BACKSPACE) {
        return;
    }

    for (const KeyRun& run : keyRuns) {
        if (code >= run.first && code <= run.last) {
            // SDLK_c lies 2 after SDLK_a, so it becomes the key 2 after Key::A.
            const auto key = static_cast<Key>(static_cast<int>(run.key) + code - run.first);
            event.state == SDL_PRESSED ? Input::PressKey(key) : Input::ReleaseKey(key);
        }
    }
}

/// From parts of the window, counted from its top left.
Vector2 ToScreenPixels(Vector2 part, const Window& window) {
    // Height is turned over, because SDL counts downwards: the part (0.25, 0.25) of an 800 by 600
    // window becomes (200, 450).
    return Vector2(part.x, 1 - part.y) * Vector2(window.PixelSize());
}

Vector2 MousePixels(int x, int y, const Window& window) {
    // Half a point aims at the middle of the point rather than its corner. With 800 points over
    // 1600 pixels, x = 0 gives pixel 1.
    return ToScreenPixels((Vector2(x, y) + 0.5f) / Vector2(window.PointSize()), window);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::Press(MousePixels(event.x, event.y, window));
    } else {
        Input::Release();
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    constexpr SDL_FingerID idMask = 0xFFFFFF;

    // A laptop's pad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }

    // The mask makes the wide id fit an int, and adding 1 keeps finger numbers from ever being 0.
    const int finger = 1 + static_cast<int>(event.fingerId & idMask);
    const Vector2 position = ToScreenPixels({event.x, event.y}, window);
    if (event.type == SDL_FINGERDOWN) {
        Input::Press(position, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(position, finger);
    } else {
        Input::Release(finger);
    }
}

} // namespace

void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        FeedMouseButton(event.button, window);
        break;
    case SDL_MOUSEMOTION:
        Input::Move(MousePixels(event.motion.x, event.motion.y, window));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger, window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        // Text comes apart from keys: typing a letter can bring both a key event and this one.
        Input::Type(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace desktop

#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down. Pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player's hands are doing. It changes only as a frame begins, so it can be read in any
/// step. A touch begins and ends in frames of their own: the quickest tap spans two.
class Input {
public:
    /// In the order they began.
    static std::span<const Touch> Touches();
    static int TouchCount();

    /// Null when there is none. Good for this frame.
    static const Touch* FirstTouch();

    /// The pointer is the first touch; its position stays where that was last.
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// What was typed since the last frame, in UTF-8.
    static const std::string& TypedText();

    // For the host. What it reports shows from the next frame on, in order, and none of it is lost.

    static void Press(Vector2 position, int finger = 0);

    /// For a finger that is not down, these three do nothing.
    static void Move(Vector2 position, int finger = 0);
    static void Release(int finger = 0);
    static void Cancel(int finger = 0);

    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    static void CancelAll();

    /// A key that repeats is simply pressed again.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Type(std::string_view text);
};

} // namespace engine

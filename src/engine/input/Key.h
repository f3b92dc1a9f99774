#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that the game can tell apart. Letters, digits and function keys are each in order.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Shift, Control, Alt,
};
// clang-format on

inline constexpr int keyCount = static_cast<int>(Key::Alt) + 1;

/// From "Q", "7", "F1", "Space" and so on, in any case.
std::optional<Key> FindKey(std::string_view name);

} // namespace engine

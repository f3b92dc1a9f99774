#pragma once

namespace Nerith::Core {

/// Axes of a grid, as flags. Y is the vertical one.
enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether a set of flags, of any enumeration, includes `flag`.
template <class Flags>
constexpr bool HasFlag(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace Nerith::Core

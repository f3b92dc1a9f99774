#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

/// A small seedable generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// The game's generator, seeded when the app starts.
    static Random& Shared();

    /// The generator for what only shows: particles, sways, spins and idle phases. It is seeded
    /// with the game's, but kept apart, so that an effect added or removed does not change how a
    /// game goes.
    static Random& Looks();

    /// Seeds both generators.
    static void SeedAll(std::uint64_t seed);

    /// A generator for one use, seeded from this one.
    Random Fork();

    std::uint32_t NextBits();

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Fraction();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state = 0;
};

} // namespace engine

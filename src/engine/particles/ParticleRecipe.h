#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Random.h"

#include <vector>

namespace engine {

/// A number that is drawn afresh for each particle. In content: one number, or `[min, max]`.
struct RandomRange {
    float min = 0;
    float max = 0;

    static RandomRange FromValue(const Value& value);
    Value ToValue() const;

    float Draw(Random& random) const { return LerpUnclamped(min, max, random.Fraction()); }
};

/// The little solid that each particle is drawn as. All are one unit across; stars face the eye.
enum class ParticleShape { Ball, Cube, Star, Gem, Leaf, Flame, Ring };

/// Where particles are born, and which way they set off.
enum class EmitterShape {
    Cone,   ///< On a flat disc of `radius`; up, within `spread` degrees.
    Sphere, ///< Within `radius`; outward.
    Circle, ///< Evenly around a flat circle of `radius`; outward, raised by up to `spread` degrees.
    Box,    ///< Within `box`; up, within `spread` degrees.
};

/// How a particle system makes and moves its particles. Lengths scale with its node.
struct ParticleRecipe {
    static AnimationCurve PopAndShrink();

    ParticleShape shape = ParticleShape::Ball;

    // When

    float duration = 1; ///< Seconds of emission, unless it loops.
    float delay = 0;
    bool loop = false;
    int burst = 0;              ///< Particles at the start, and again with each loop.
    float rate = 0;             ///< Particles a second.
    float rateOverDistance = 0; ///< Particles for each unit that the node travels.
    int maxParticles = 200;

    // Where

    EmitterShape emitter = EmitterShape::Cone;
    float radius = 0;
    Vector3 box{1, 1, 1};
    float spread = 0;
    bool localSpace = false; ///< Live particles move with the node.

    // At birth

    RandomRange lifetime{1, 1};
    RandomRange speed;
    RandomRange size{0.2f, 0.2f};
    Vector3 stretch{1, 1, 1};
    RandomRange spin; ///< Degrees a second. Particles that spin start at any angle.
    Color startColor;
    std::vector<Color> colors; ///< Each particle takes one, multiplied by `startColor`.

    // In flight

    float gravity = 0; ///< Units a second squared, downward.
    Vector3 wind{};    ///< A steady drift, in units a second.
    float drag = 0;
    float flutter = 0; ///< The speed of a weaving from side to side.

    AnimationCurve sizeOverLifetime = PopAndShrink();
    Gradient colorOverLifetime;
};

} // namespace engine

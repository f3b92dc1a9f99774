/*
 * Draws every number from a 64-bit counter that `NextBits` advances and scrambles, so the seed and
 * the order of calls fix the sequence. Ranges and fractions scale those bits. The shapes draw
 * points in a cube and reject those outside the ball, so one call may use up a varying count of
 * draws.
 */
#include "engine/base/Random.h"

namespace engine {

Random::Random(std::uint64_t seed) : _state(seed) {}

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

Random& Random::Looks() {
    static Random looks(0);
    return looks;
}

void Random::SeedAll(std::uint64_t seed) {
    constexpr std::uint64_t looksApart = 0x6C6F6F6B73; // any constant: the two only must differ
    Shared() = Random(seed);
    Looks() = Random(seed ^ looksApart);
}

Random Random::Fork() {
    const std::uint64_t high = NextBits();
    // The first draw is stored beforehand because the operands of `|` have no fixed order of
    // evaluation.
    return Random(high << 32 | NextBits());
}

std::uint32_t Random::NextBits() {
    // SplitMix64: a counter, scrambled. Neighbouring seeds give unrelated numbers.
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto choices = static_cast<std::uint64_t>(std::abs(span));
    // Scales 32 bits to the span: with 6 choices, a draw of 2^31 gives 3. The product fits in 64
    // bits.
    const auto steps = static_cast<std::int64_t>(choices * NextBits() >> 32);
    // With crossed limits it counts down and still leaves out `max`: 5 and 2 give 5, 4 or 3.
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Fraction());
}

float Random::Fraction() {
    // Keeps the 24 bits that a float holds exactly; with all 32, the largest draws would round up
    // to 1.
    constexpr int precision = std::numeric_limits<float>::digits;
    return static_cast<float>(NextBits() >> (32 - precision)) / (1 << precision);
}

// Braces below, not parentheses: they fix the order in which the numbers are drawn.

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 direction = Normalized(InsideUnitSphere());
        // A point too near the centre normalizes to zero, so another is drawn.
        if (direction != Vector3(0)) {
            return direction;
        }
    }
}

Quaternion Random::Rotation() {
    while (true) {
        const Quaternion point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f),
                               Range(-1.f, 1.f)};
        // Without this, directions toward the cube's corners would come up more often.
        if (glm::dot(point, point) <= 1) {
            return Normalized(point);
        }
    }
}

} // namespace engine

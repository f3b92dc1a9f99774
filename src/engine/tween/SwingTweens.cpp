/*
 * Moves a vector away from its start value and back again, as punches and shakes. The makers first
 * work out a list of swings from the strength, duration and vibrato, then hand it to a playback
 * that finds the swing for the current moment and blends from the offset before it. Begin must run
 * before Show, because it reads the start value that the offsets are added to. The last swing has
 * no offset, which is what brings the value home.
 */
#include "engine/base/Random.h"
#include "engine/tween/Reach.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

/// One leg of a punch or a shake: the offset that it reaches, and at what fraction of the tween.
struct Swing {
    float end = 1;
    Vector3 offset;
};

/// Swings a vector about its start value. The ease shapes each swing, not the whole.
template <class Access>
class SwingTween final : public Playback {
public:
    SwingTween(Ref<Object> target, RecycledVector<Swing> swings, float duration, Access access = {})
        : Playback(target, duration), _swings(std::move(swings)), _access(std::move(access)) {}

private:
    void Begin() override { _rest = _access.Get(*Target()); }

    void Show(float t, int /*increments*/) override {
        // Finds the first swing that ends at or after `t`. This needs the ends in ascending order,
        // and the last one at 1 so that there is a swing for every `t` up to 1.
        const auto swing = std::ranges::lower_bound(_swings, t, {}, &Swing::end);
        // The first swing has none before it, so it sets out from no offset at time 0.
        const Swing previous = swing == _swings.begin() ? Swing{.end = 0} : *std::prev(swing);

        const float progress = Eased(InverseLerp(previous.end, swing->end, t));
        _access.Set(*Target(), _rest + LerpUnclamped(previous.offset, swing->offset, progress));
    }

    RecycledVector<Swing> _swings; ///< The last one ends at 1, with no offset.
    Vector3 _rest;
    Access _access;
};

// Vibrato 10 over 0.35 s gives 3.5, cut to 3. Over 0.1 s it gives 1, raised to 2, since one swing
// must go out and another return.
int SwingCount(int vibrato, float duration) {
    constexpr int outAndBack = 2;
    constexpr int most = 1000;
    return Clamp(TruncateToInt(static_cast<float>(vibrato) * duration), outAndBack, most);
}

/// Like a spring running down, each swing is smaller and slower than the last.
RecycledVector<Swing> PunchSwings(Vector3 punch, int count, float elasticity) {
    const auto total = static_cast<float>(count);
    RecycledVector<Swing> swings(count);
    // Stops one short, so that the last swing keeps its defaults: end 1 and no offset.
    for (int index = 0; index + 1 < count; ++index) {
        const auto done = static_cast<float>(index + 1);
        // Odd swings go past the start, by as much as the elasticity allows. At 0 they stop at the
        // start itself.
        const float side = index % 2 == 0 ? 1 : -Clamp01(elasticity);
        const float size = 1 - static_cast<float>(index) / total;
        // With 3 swings the ends are 2/12, 6/12 and 1, so each lasts longer than the one before.
        // At elasticity 1 the offsets are 1, -2/3 and 0 times the punch.
        swings[index] = {done * (done + 1) / (total * (total + 1)), punch * side * size};
    }
    return swings;
}

/// Each swing goes in a random direction, within a right angle of straight back.
RecycledVector<Swing> ShakeSwings(Vector3 strength, int count) {
    const auto total = static_cast<float>(count);
    // An axis without strength becomes 0 here, so the direction is normalised over the other axes
    // alone.
    const Vector3 usedAxes = glm::sign(strength);
    RecycledVector<Swing> swings(count);
    Vector3 previous;
    for (int index = 0; index + 1 < count; ++index) {
        const Vector3 drawn = Normalized(Random::Looks().OnUnitSphere() * usedAxes);
        const Vector3 direction = glm::dot(drawn, previous) > 0 ? -drawn : drawn;
        const float size = 1 - static_cast<float>(index) / total;
        // Swings of a shake all last equally long. With 4 they end at 0.25, 0.5, 0.75 and 1, with
        // sizes 1, 0.75, 0.5 and 0.
        swings[index] = {static_cast<float>(index + 1) / total, direction * strength * size};
        previous = direction;
    }
    return swings;
}

template <class Access>
Tween MakePunch(Ref<Node> node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tweens::Make<SwingTween<Access>>(
        node, PunchSwings(punch, SwingCount(vibrato, duration), elasticity), duration);
}

template <class Access>
Tween MakeShake(Ref<Object> target, Vector3 strength, float duration, int vibrato,
                Access access = {}) {
    RecycledVector<Swing> swings = ShakeSwings(strength, SwingCount(vibrato, duration));
    return Tweens::Make<SwingTween<Access>>(target, std::move(swings), duration, std::move(access))
        .SetEase(Ease::Linear);
}

} // namespace

Tween PunchScale(Ref<Node> node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch<reach::Scale>(node, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, float punch, float duration, int vibrato, float elasticity) {
    return PunchScale(node, Vector3(punch), duration, vibrato, elasticity);
}

Tween PunchPosition(Ref<Node> node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch<reach::LocalPosition>(node, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch<reach::LocalAngles>(node, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Ref<Node> node, Vector3 strength, float duration, int vibrato) {
    return MakeShake<reach::LocalPosition>(node, strength, duration, vibrato);
}

Tween ShakeRotation(Ref<Node> node, Vector3 strength, float duration, int vibrato) {
    return MakeShake<reach::LocalAngles>(node, strength, duration, vibrato);
}

Tween ShakeScale(Ref<Node> node, Vector3 strength, float duration, int vibrato) {
    return MakeShake<reach::Scale>(node, strength, duration, vibrato);
}

Tween Shake(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set,
            Vector3 strength, float duration, int vibrato) {
    return MakeShake(target, strength, duration, vibrato,
                     reach::Functions<Vector3>{std::move(get), std::move(set)});
}

} // namespace engine::tween

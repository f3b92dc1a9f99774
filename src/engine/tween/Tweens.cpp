/*
 * Owns all playbacks, advances them once a frame and frees those that have ended. Ending a tween
 * only marks it: it stays in the list until Sweep, so callbacks may end tweens while the list is
 * being walked. The free functions reach the tweens of one target, or all of them, through the
 * same walk.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Time.h"

namespace engine::tween {
namespace {

template <class Visit>
void ForEachTweenOf(const Ref<Object>& target, Visit visit) {
    Tweens* tweens = FindService<Tweens>();
    if (tweens == nullptr || !target) {
        return;
    }
    tweens->ForEach([&](Playback& playback) {
        // Compares identities, so the tweens of a node's components are not matched by the node.
        if (playback.Target().Id() == target.Id()) {
            visit(playback);
        }
    });
}

} // namespace

Tweens::~Tweens() {
    ForEach([](Playback& playback) { playback.End(); });
    // Sweeps while both lists still exist, since destroying a callback's captures may call the
    // service.
    Sweep();
}

void Tweens::Reserve(std::size_t count) {
    _playbacks.reserve(count);
    _swept.reserve(count);
}

void Tweens::Advance() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();

    std::size_t survivors = 0;
    ForEach([&](Playback& playback) {
        if (playback.Target()) {
            playback.Advance(gameDelta, realDelta);
        } else {
            playback.End();
        }
        survivors += playback.IsAlive() ? 1 : 0;
    });

    // With 5 tweens of which one ends, 4 differs from 5 and the list is swept. A tween made during
    // the walk also causes a sweep, which then may find nothing to free.
    if (survivors != _playbacks.size()) {
        Sweep();
    }
}

Tween Tweens::Add(std::unique_ptr<Playback> playback) {
    // The list holds pointers, so the playback stays at its address when the list grows.
    return Tween(_playbacks.emplace_back(std::move(playback)).get());
}

void Tweens::Sweep() {
    // Freed only once the list is whole again: what a callback captured may use the service as it
    // is destroyed.
    for (std::unique_ptr<Playback>& playback : _playbacks) {
        if (!playback->IsAlive()) {
            _swept.push_back(std::move(playback));
        }
    }
    // Takes out the emptied places and keeps the rest in order, oldest first.
    std::erase(_playbacks, nullptr);
    _swept.clear();
}

bool IsTweening(Ref<Object> target) {
    bool found = false;
    ForEachTweenOf(target, [&](const Playback& playback) { found |= playback.IsActive(); });
    return found;
}

void Complete(Ref<Object> target) {
    ForEachTweenOf(target, [](Playback& playback) { playback.Complete(); });
}

void Kill(Ref<Object> target) {
    ForEachTweenOf(target, [](Playback& playback) { playback.End(); });
}

void KillAll() {
    if (Tweens* tweens = FindService<Tweens>()) {
        tweens->ForEach([](Playback& playback) { playback.End(); });
    }
}

void SetCapacity(int tweens, int sequences) {
    // The sum is raised to 0 before the conversion, which would turn a negative number into a huge
    // size.
    Service<Tweens>().Reserve(static_cast<std::size_t>(std::max(tweens + sequences, 0)));
}

} // namespace engine::tween

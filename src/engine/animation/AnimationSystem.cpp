/*
 * Runs the animators that have added themselves, once a frame, over a list that may change during
 * the walk.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    // Only empties the entry, since erasing it would shift the others under a running Animate,
    // which drops empty ones before its next walk.
    for (Ref<Animator>& entry : _animators) {
        if (entry == &animator) {
            entry = nullptr;
        }
    }
}

void AnimationSystem::Animate() {
    RemoveEmpty(_animators);

    // Those that a cue enables wait for the next frame.
    const std::size_t count = _animators.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (Animator* animator = _animators[index].Get()) {
            Guard(animator, [animator] { animator->Animate(); });
        }
    }
}

} // namespace engine

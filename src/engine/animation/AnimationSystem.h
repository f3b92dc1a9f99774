#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Service.h"

#include <vector>

namespace engine {

class Animator;

/// Runs the enabled animators each frame, in the order they were enabled.
class AnimationSystem final : public System {
public:
    void Add(Animator& animator);
    void Remove(const Animator& animator);

    void Animate() override;

private:
    std::vector<Ref<Animator>> _animators;
};

} // namespace engine

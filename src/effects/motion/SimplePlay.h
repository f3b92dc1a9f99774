#pragma once

#include "effects/Prelude.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace effects {

/// An entrance: shortly after its first frame it plays a clip on its node's animator, with a sound,
/// and activates an effect.
class SimplePlay final : public Component {
public:
    static void Describe(Type<SimplePlay>& type);

    void Play();

    Ref<AnimationClip> clip;
    Ref<AudioClip> sound;
    Ref<Node> effect;

private:
    void OnFirstFrame() override;
};

} // namespace effects

#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/movement/IMoveable.h"
#include "game/Prelude.h"

namespace game {

/// The sound of getting about: footsteps that the animation calls for, or the loop of a vehicle.
class MoveSoundHandler final : public Component {
public:
    static void Describe(Type<MoveSoundHandler>& type);

    /// Plays this loop while the body moves, in place of footsteps.
    void SetNewMoveSound(Ref<AudioClip> clip);
    void ResetMoveSound();

    void PlayFootstep();

private:
    void OnCreate() override { _body = FindInParents<IMoveable>(); }
    void OnFrame() override;

    Ref<AudioSource> _source;
    std::vector<Ref<AudioClip>> _footsteps;
    Ref<IMoveable> _body;
    bool _useSinglePlay = true;
    std::size_t footstepID = 0;
};

} // namespace game

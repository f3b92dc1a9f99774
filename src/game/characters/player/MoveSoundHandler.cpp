/*
 * Gives a moving body its sound in one of two modes, chosen by `_useSinglePlay`. While it is true,
 * PlayFootstep plays clips in turn and OnFrame does nothing; while it is false, OnFrame starts and
 * stops the loop on `_source` and PlayFootstep is silent.
 */
#include "game/characters/player/MoveSoundHandler.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioHandler.h"

namespace game {
namespace {

/// Below this squared length of its direction or velocity, a body counts as standing.
constexpr float audibleMovement = 0.1f;

} // namespace

SKERRY_REGISTER(MoveSoundHandler);

void MoveSoundHandler::Describe(Type<MoveSoundHandler>& type) {
    type.Field("_source", &MoveSoundHandler::_source).Required();
    type.Field("_footsteps", &MoveSoundHandler::_footsteps);
    type.Field("_useSinglePlay", &MoveSoundHandler::_useSinglePlay);
    type.Operation("PlayFootstep", &MoveSoundHandler::PlayFootstep);
}

void MoveSoundHandler::SetNewMoveSound(Ref<AudioClip> clip) {
    _useSinglePlay = false;
    _source->clip = clip;
}

void MoveSoundHandler::ResetMoveSound() {
    _useSinglePlay = true;
    // OnFrame leaves the source alone from now on, so the loop has to be stopped here.
    _source->Stop();
}

void MoveSoundHandler::OnFrame() {
    if (_useSinglePlay || !_body || !AudioHandler::soundsOn()) {
        return;
    }

    const MovementState state = _body->GetMovementState();
    if (state == MovementState::idle && _source->IsPlaying()) {
        _source->Stop();
    } else if (state == MovementState::running && !_source->IsPlaying() &&
               SquaredLength(_body->GetDesiredVelocity()) > audibleMovement) {
        _source->Play();
    }
}

void MoveSoundHandler::PlayFootstep() {
    const bool isStepping = _body && SquaredLength(_body->MoveDirection()) > audibleMovement;
    if (_useSinglePlay && isStepping && !_footsteps.empty() && AudioHandler::soundsOn()) {
        // Moves on before playing, so three clips sound in the order 1, 2, 0. The check for an
        // empty list above keeps the remainder from dividing by zero.
        footstepID = (footstepID + 1) % _footsteps.size();
        AudioHandler::PlayClip(_footsteps[footstepID], 1, Position());
    }
}

} // namespace game

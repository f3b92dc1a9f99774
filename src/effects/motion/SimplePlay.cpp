/*
 * Schedules Play 0.3 seconds after the first frame, and Play then starts clip, sound and effect
 * together. Play is also a described operation, and a direct call runs at once, without the delay
 * and without cancelling the scheduled one.
 */
#include "effects/motion/SimplePlay.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"

namespace effects {
namespace {

constexpr float entranceDelay = 0.3f;

} // namespace

SKERRY_REGISTER(SimplePlay);

void SimplePlay::Describe(Type<SimplePlay>& type) {
    type.Field("clip", &SimplePlay::clip).Required();
    type.Field("sound", &SimplePlay::sound).Required();
    type.Field("effect", &SimplePlay::effect).Required();
    type.Operation("Play", &SimplePlay::Play);
}

void SimplePlay::OnFirstFrame() {
    tween::After(entranceDelay, {this, &SimplePlay::Play});
}

void SimplePlay::Play() {
    Find<Animator>()->PlayClip(clip);
    Audio::PlayAt(sound, Position());
    if (effect) {
        effect->SetActive(true);
    }
}

} // namespace effects

/*
 * Hands all playback to the `Mixer` service, with the component itself as the key, and keeps no
 * playing state of its own. `Play` and `PlayOneShot` first ask `CanSound`; pausing, resuming and
 * stopping do not.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

SKERRY_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Field("removeWhenDone", &AudioSource::removeWhenDone);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!CanSound()) {
        return;
    }

    Mixer& mixer = Service<Mixer>();
    // A paused clip keeps its place and is only resumed below. Otherwise the clip is stopped
    // before it starts again, so that it never overlaps itself.
    if (!mixer.IsClipPaused(*this)) {
        mixer.StopClip(*this);
        mixer.Play({.clip = clip, .isOneShot = false, .source = this});
    }
    // This lets paused one-shots go on as well, even when the clip has just been started afresh.
    Resume();
}

void AudioSource::Pause() {
    Service<Mixer>().SetPaused(*this, true);
}

void AudioSource::Resume() {
    Service<Mixer>().SetPaused(*this, false);
}

void AudioSource::Stop() {
    Service<Mixer>().Stop(*this);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (CanSound()) {
        Service<Mixer>().Play({.clip = oneShot, .volume = volumeScale, .source = this});
    }
}

bool AudioSource::IsPlaying() const {
    return Service<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Ends the one-shots too. Nothing is kept for the next enabling, which starts the clip from
    // its beginning, and only with `playOnEnable`.
    Stop();
}

/// True before the enable step too, so that a creation step can start a sound.
bool AudioSource::CanSound() const {
    return IsEnabled() && GetNode()->IsActive();
}

} // namespace engine

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip that can be looped, paused and stopped, and any number of one-shots over it.
/// Sounds run on real time, with or without a sound device, and stop when the source is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Goes on from a pause; otherwise starts `clip` from its beginning. Does nothing while the
    /// source is disabled.
    void Play();

    /// These three also act on the one-shots.
    void Pause();
    void Resume();
    void Stop();

    /// Overlaps whatever else is playing, and follows the source's pitch and volume.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

    /// Whether the clip or a one-shot is sounding. False while paused.
    bool IsPlaying() const;

    /// Another clip takes over at the next `Play`.
    Ref<AudioClip> clip;

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// 0 is heard alike everywhere. 1 comes from the node's place: in full up to `minDistance` from
    /// the listener, then falling linearly to silence at `maxDistance`.
    float spatialBlend = 0;
    float minDistance = 4;
    float maxDistance = 24;

    /// Destroys the node when the clip has played to its end.
    bool removeWhenDone = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool CanSound() const;
};

} // namespace engine

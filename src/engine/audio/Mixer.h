#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Service.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Every sound that is playing. It keeps their time by the frames, so that the game behaves alike
/// with and without an output, and tells the output what to play.
class Mixer final : public System {
public:
    struct Voice {
        Ref<AudioClip> clip;
        bool isOneShot = true;
        float volume = 1;
        float pitch = 1;

        /// When there is no source, the sound comes from `position` and carries over `range`.
        Ref<AudioSource> source;
        Vector3 position;
        Vector2 range;

        float time = 0; ///< Seconds into the clip.
        bool isPaused = false;
        std::optional<AudioOutput::Channel> channel;

        /// Its clip is not yet synthesised. One that does not loop waits with its clock held, so
        /// that it starts from its beginning, since `askedAt`.
        bool isWaiting = false;
        std::chrono::steady_clock::time_point askedAt;
    };

    Mixer();

    /// For each clip as it is loaded: the output synthesises it in the background, ahead of its
    /// first play, or does so as it opens.
    void Prepare(Ref<AudioClip> clip);

    void Play(Voice voice);
    void SetPaused(const AudioSource& source, bool paused);
    void Stop(const AudioSource& source);
    void StopClip(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Whether the source's own clip has been started, and is paused.
    bool IsClipPaused(const AudioSource& source) const;

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    AudioOutput* Output() const { return _output.get(); }
    void SetOutput(std::unique_ptr<AudioOutput> output);

    void EndFrame() override;

    std::vector<Ref<AudioListener>> listeners;
    Event<Ref<AudioClip>, float> onPlayed;

private:
    /// One-shots of one clip that follow closely on each other.
    struct Burst {
        Ref<AudioClip> clip;
        double lastTime = 0;
        std::size_t count = 0;
    };

    bool JoinBurst(Voice& voice);

    /// Gives every voice its tone, starting those that can now be heard.
    void SoundAll();

    /// Gives false once the voice has played to its end, or has waited too long to start.
    bool Progress(Voice& voice) const;
    void Sound(Voice& voice) const;
    AudioOutput::Tone ToneOf(const Voice& voice) const;
    void Place(AudioOutput::Tone& tone, Vector3 position, Vector2 range, float blend) const;

    template <class Predicate>
    void CutIf(Predicate predicate);

    std::vector<Voice> _voices;
    std::vector<Burst> _bursts;
    std::vector<Ref<AudioClip>> _clips; ///< Every clip loaded, for an output that opens later.
    std::unique_ptr<AudioOutput> _output;
    float _volume = 1;
    bool _isPaused = false;
};

} // namespace engine

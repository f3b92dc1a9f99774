#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/base/Event.h"

#include <chrono>
#include <span>

namespace engine {

/// Sound as a whole. Until the host opens an output, everything plays on in silence.
class Audio {
public:
    static constexpr int sampleRate = 44100;

    /// Plays a clip once at a point, with no node. It is heard in full up to `range.x` from the
    /// listener, and falls linearly to silence at `range.y`.
    static void PlayAt(Ref<AudioClip> clip, Vector3 position, float volume = 1,
                       Vector2 range = {4, 24});

    /// Plays a clip once where the listener is, in the middle and at its own level.
    static void PlayAtListener(Ref<AudioClip> clip);

    /// Holds every sound where it is, at once: for adverts, and for the background.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void SetVolume(float volume);
    static float Volume();

    /// Raised whenever a clip starts, heard or not, with its gain for its volume and its distance
    /// (0 out of earshot), which is the gain it starts at.
    static Event<Ref<AudioClip>, float>& OnPlayed();

    /// For the host, once the `App` exists. With no sound device it logs a line and gives false.
    static bool OpenDevice();

    /// An output that is read with `RenderLoopback`, as interleaved left and right samples.
    static bool OpenLoopback();
    static void RenderLoopback(std::span<float> samples);

    /// Whether every clip loaded so far is ready to play. Each is synthesised in the background as
    /// it is loaded, or as the output opens; true with no output.
    static bool IsSynthesised();

    /// Waits until every clip loaded so far is ready to play, for at most `limit` of real time,
    /// and says whether they are: for a recording on the game's clock, where the game would have
    /// given the synthesis the real time it took to load.
    static bool AwaitSynthesis(std::chrono::duration<double> limit = std::chrono::seconds(60));

    /// How much and how often the limiter has turned the mix down since the output opened.
    static Limiter::Record LimiterRecord();
};

} // namespace engine

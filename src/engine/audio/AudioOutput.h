#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/DeviceFeed.h"
#include "engine/audio/Limiter.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// The sound device: a fixed number of channels, and the samples of the clips that have been heard.
/// The channels are mixed together, and the mix held under a ceiling by a limiter on its way out.
class AudioOutput {
public:
    using Channel = unsigned;

    /// How a channel sounds just now.
    struct Tone {
        float gain = 1;
        float pitch = 1;
        float pan = 0; ///< From -1, left, to 1, right.
        bool loops = false;
        bool isPaused = false;
    };

    /// Both give null when there is no such output. Only one may be open at a time. The device is
    /// fed from a thread of its own; a loopback is read with `Render`.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Has the clip synthesised in the background, ahead of its first play.
    void Prepare(Ref<AudioClip> clip) { _synthesis->Prepare(clip); }

    /// Whether the clip can start now: false while a long one is still being synthesised.
    bool IsReady(Ref<AudioClip> clip) { return _synthesis->BufferOf(clip).has_value(); }

    /// Plays the clip from `offset` seconds in. Gives nothing while it is not ready, and when all
    /// channels are taken.
    std::optional<Channel> Start(Ref<AudioClip> clip, float offset, const Tone& tone);
    void Adjust(Channel channel, const Tone& tone);

    std::size_t FreeChannelCount() const { return _freeChannels.size(); }

    /// Gives the channel back. It falls silent at once, or plays what little is left of its clip.
    void Cut(Channel channel);
    void Release(Channel channel);

    /// Fills interleaved left and right samples with what comes out next.
    void Render(std::span<float> samples);

    /// Whether every clip prepared so far has been synthesised.
    bool IsSynthesised() const { return _synthesis->IsDone(); }

    /// Waits for the clips still being synthesised, for at most `limit` of real time, and says
    /// whether they are all ready.
    bool AwaitSynthesis(std::chrono::duration<double> limit) const {
        return _synthesis->Await(limit);
    }

    /// How the limiter has turned the mix down so far.
    Limiter::Record LimiterRecord() const;

private:
    /// Takes over the library's current context, and its device.
    AudioOutput();

    /// A channel on its way to a pause, or back from one, so that it does not click.
    struct Fade {
        Channel channel;
        float gain; ///< Of its level.
        bool isPausing = false;
    };

    Fade* FadeOf(Channel channel);

    /// Moves every fade on by so many frames, and pauses the channels that have faded out.
    void StepFades(int frames);

    /// The library's device that mixes the channels, which the feed's thread renders too.
    ALCdevice_struct* _mixDevice;
    std::vector<Channel> _channels;
    std::vector<Channel> _freeChannels; ///< Longest unused first.
    std::unordered_map<Channel, bool> _isStereo;
    std::unique_ptr<ClipSynthesis> _synthesis; ///< Freed before the context it shares.

    mutable std::mutex _rendering; ///< Held by whoever renders, and guards the three below.
    std::unordered_map<Channel, float> _levels; ///< The gain each channel is heard at, unfaded.
    std::vector<Fade> _fades;
    Limiter _limiter;

    std::unique_ptr<DeviceFeed> _feed; ///< Last, so that it stops before the rest goes.
};

} // namespace engine

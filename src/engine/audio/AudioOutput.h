#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/DeviceFeed.h"
#include "engine/audio/Limiter.h"

#include <atomic>
#include <future>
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

    /// Plays the clip from `offset` seconds in. Gives nothing while a long clip is still being
    /// synthesised in the background, and when all channels are taken.
    std::optional<Channel> Start(Ref<AudioClip> clip, float offset, const Tone& tone);
    void Adjust(Channel channel, const Tone& tone);

    std::size_t FreeChannelCount() const { return _freeChannels.size(); }

    /// Gives the channel back. It falls silent at once, or plays what little is left of its clip.
    void Cut(Channel channel);
    void Release(Channel channel);

    /// Fills interleaved left and right samples with what comes out next.
    void Render(std::span<float> samples);

    /// Waits for the clips still being synthesised in the background, so that a recording made
    /// on the game's clock joins them at the same frame however fast the machine is.
    void AwaitSynthesis();

    /// From now on a clip still being synthesised is waited for as it starts, so that it starts at
    /// once and whole, as if synthesis took no time: for a recording on the game's clock.
    void AwaitSynthesisAtStart() { _awaitsSynthesisAtStart = true; }

    /// How the limiter has turned the mix down so far.
    Limiter::Record LimiterRecord() const;

private:
    struct Recording {
        Ref<AudioClip> clip;
        std::future<unsigned> making; ///< Valid until the buffer is made.
        unsigned buffer = 0;
    };

    /// Takes over the library's current context, and its device.
    AudioOutput();

    std::optional<unsigned> BufferOf(Ref<AudioClip> clip);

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
    std::vector<Recording> _recordings;

    mutable std::mutex _rendering; ///< Held by whoever renders, and guards the three below.
    std::unordered_map<Channel, float> _levels; ///< The gain each channel is heard at, unfaded.
    std::vector<Fade> _fades;
    Limiter _limiter;
    bool _awaitsSynthesisAtStart = false;

    std::unique_ptr<DeviceFeed> _feed; ///< Last, so that it stops before the rest goes.
};

} // namespace engine

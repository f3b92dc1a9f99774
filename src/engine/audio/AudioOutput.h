#pragma once

#include "engine/audio/AudioClip.h"

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// The sound device: a fixed number of channels, and the samples of the clips that have been heard.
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

    /// Both give null when there is no such output. Only one may be open at a time.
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

    void RenderLoopback(std::span<float> samples);

    /// The loudest that a clip gets on either side over so many seconds from `time` on, as the
    /// speakers give it out at a gain of 1. The clip's peak until it has been synthesised.
    float PeakAhead(const AudioClip& clip, float time, float seconds) const;

private:
    struct Recording {
        Ref<AudioClip> clip;
        std::future<std::vector<float>> samples; ///< Valid until they are in the buffer.
        unsigned buffer = 0;
        std::vector<float> blockPeaks; ///< The loudest sample of each `peakBlock`.
    };

    /// Takes over the library's current context, and its device.
    AudioOutput();

    std::optional<unsigned> BufferOf(Ref<AudioClip> clip);

    std::vector<Channel> _channels;
    std::vector<Channel> _freeChannels; ///< Longest unused first.
    std::unordered_map<Channel, bool> _isStereo;
    std::vector<Recording> _recordings;
};

} // namespace engine

#include "engine/audio/AudioOutput.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

namespace {

constexpr int channelCount = 48;

/// A clip with more seconds of notes than this would hold a frame up, and goes to another thread.
constexpr float mostWorkInFrame = 2;

/// The speakers share a mono sound in the middle, and each gives out only about 0.6 of it; this
/// wins most of that back, so that a clip is heard near the level it was written at.
const float middleMakeUp = std::sqrt(2.0f);

/// Clips keep their peaks low, so that a pile of them has room; the mix as a whole is raised to be
/// as loud as a phone's other games. The mixer keeps the sounds of a pile-up under the ceiling, and
/// the limiter catches what little gets past.
constexpr float mixGain = 1.5f;

/// Seconds of a clip over which its loudest sample is kept, for the mixer to look ahead by.
constexpr float peakBlock = 0.05f;

/// The loudest sample of each `peakBlock` of interleaved samples.
std::vector<float> BlockPeaksOf(std::span<const float> samples, std::size_t channels) {
    const std::size_t block = channels * static_cast<std::size_t>(peakBlock * Audio::sampleRate);
    std::vector<float> peaks;
    for (std::size_t first = 0; first < samples.size(); first += block) {
        const std::span<const float> part =
            samples.subspan(first, std::min(block, samples.size() - first));
        const auto magnitude = [](float sample) { return std::abs(sample); };
        peaks.push_back(magnitude(std::ranges::max(part, {}, magnitude)));
    }
    return peaks;
}

float WorkIn(const Score& score) {
    float seconds = 0;
    for (const Score::Note& note : score.notes) {
        seconds += note.held + score.timbres[note.timbre].release;
    }
    return seconds;
}

/// Gives the device a current context, or closes it.
bool MakeCurrent(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) {
        return false;
    }

    // The limiter keeps a pile of sounds from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    const bool isOpen = MakeCurrent(alcOpenDevice(nullptr), {});
    return std::unique_ptr<AudioOutput>(isOpen ? new AudioOutput() : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    const bool isOpen =
        MakeCurrent(alcLoopbackOpenDeviceSOFT(nullptr),
                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::sampleRate});
    return std::unique_ptr<AudioOutput>(isOpen ? new AudioOutput() : nullptr);
}

AudioOutput::AudioOutput() : _channels(channelCount) {
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, mixGain);
    alGenSources(channelCount, _channels.data());
    for (const Channel channel : _channels) {
        alSourcef(channel, AL_MAX_GAIN, middleMakeUp);
    }
    _freeChannels = _channels;
}

AudioOutput::~AudioOutput() {
    alDeleteSources(channelCount, _channels.data());
    for (const Recording& recording : _recordings) {
        alDeleteBuffers(1, &recording.buffer);
    }

    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = CurrentDevice();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::optional<AudioOutput::Channel> AudioOutput::Start(Ref<AudioClip> clip, float offset,
                                                       const Tone& tone) {
    const std::optional<unsigned> buffer = BufferOf(clip);
    if (!buffer || _freeChannels.empty()) {
        return std::nullopt;
    }

    const Channel channel = _freeChannels.front();
    _freeChannels.erase(_freeChannels.begin());

    // A stereo clip goes to the speakers as it was made; a mono one is placed between them.
    const bool isStereo = clip->GetScore().isStereo;
    alSourceRewind(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, isStereo ? AL_TRUE : AL_FALSE);
    alSourcef(channel, AL_SEC_OFFSET, offset);
    _isStereo[channel] = isStereo;
    Adjust(channel, tone);
    return channel;
}

void AudioOutput::Adjust(Channel channel, const Tone& tone) {
    // The speakers stand 30 degrees to either side.
    const float angle = tone.pan * 30 * degreesToRadians;
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(channel, AL_GAIN, _isStereo[channel] ? tone.gain : tone.gain * middleMakeUp);
    alSourcef(channel, AL_PITCH, tone.pitch);
    alSourcei(channel, AL_LOOPING, tone.loops ? AL_TRUE : AL_FALSE);

    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (tone.isPaused && state == AL_PLAYING) {
        alSourcePause(channel);
    } else if (!tone.isPaused && (state == AL_PAUSED || state == AL_INITIAL)) {
        alSourcePlay(channel);
    }
}

void AudioOutput::Cut(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

void AudioOutput::Release(Channel channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _freeChannels.push_back(channel);
}

void AudioOutput::RenderLoopback(std::span<float> samples) {
    alcRenderSamplesSOFT(CurrentDevice(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / 2));
}

float AudioOutput::PeakAhead(const AudioClip& clip, float time, float seconds) const {
    const auto recording = std::ranges::find(
        _recordings, &clip, [](const Recording& recording) { return recording.clip.Get(); });
    if (recording == _recordings.end() || recording->blockPeaks.empty()) {
        return clip.GetScore().peak * mixGain;
    }

    // A loop comes round to its beginning; another clip is silent after its end.
    const std::vector<float>& peaks = recording->blockPeaks;
    const bool loops = clip.GetScore().loops;
    const auto first = static_cast<std::ptrdiff_t>(std::floor(time / peakBlock));
    const auto last = static_cast<std::ptrdiff_t>(std::floor((time + seconds) / peakBlock));
    const auto count = static_cast<std::ptrdiff_t>(peaks.size());
    float loudest = 0;
    for (std::ptrdiff_t block = std::max<std::ptrdiff_t>(first, 0); block <= last; ++block) {
        if (block < count || loops) {
            loudest = std::max(loudest, peaks[static_cast<std::size_t>(block % count)]);
        }
    }
    return loudest * mixGain;
}

std::optional<unsigned> AudioOutput::BufferOf(Ref<AudioClip> clip) {
    auto recording = std::ranges::find(_recordings, clip, &Recording::clip);
    if (recording == _recordings.end()) {
        const Score& score = clip->GetScore();
        const auto policy =
            WorkIn(score) > mostWorkInFrame ? std::launch::async : std::launch::deferred;
        recording = _recordings.insert(recording, {clip, std::async(policy, Synthesise, score)});
    }

    if (recording->samples.valid()) {
        if (recording->samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            return std::nullopt;
        }
        const std::vector<float> samples = recording->samples.get();
        const bool isStereo = recording->clip->GetScore().isStereo;
        recording->blockPeaks = BlockPeaksOf(samples, isStereo ? 2 : 1);
        alGenBuffers(1, &recording->buffer);
        alBufferData(recording->buffer,
                     isStereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), Audio::sampleRate);
    }
    return recording->buffer;
}

} // namespace engine

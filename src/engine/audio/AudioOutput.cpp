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
    alGenSources(channelCount, _channels.data());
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

    alSourceRewind(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcef(channel, AL_SEC_OFFSET, offset);
    Adjust(channel, tone);
    return channel;
}

void AudioOutput::Adjust(Channel channel, const Tone& tone) {
    // The speakers stand 30 degrees to either side.
    const float angle = tone.pan * 30 * degreesToRadians;
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(channel, AL_GAIN, tone.gain);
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
        alGenBuffers(1, &recording->buffer);
        alBufferData(recording->buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), Audio::sampleRate);
    }
    return recording->buffer;
}

} // namespace engine

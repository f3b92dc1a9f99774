#include "engine/audio/AudioOutput.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int channelCount = 48;

/// A clip with more seconds of notes than this would hold a frame up, and goes to another thread.
constexpr float mostWorkInFrame = 2;

/// The speakers share a mono sound in the middle, and each gives out only about 0.6 of it; this
/// wins most of that back, so that a clip is heard near the level it was written at.
const float middleMakeUp = std::sqrt(2.0f);

/// Clips keep their peaks low, so that a pile of them has room; the mix as a whole is raised to be
/// as loud as a phone's other games, and the limiter holds what piles up past its ceiling.
constexpr float mixGain = 1.5f;

/// A channel that pauses, or goes on after a pause, is faded over this many frames, in steps of
/// `fadeStep` frames that the library smooths within.
constexpr int fadeFrames = 240;
constexpr int fadeStep = 16;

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

    // Our own limiter holds the mix, after the library has mixed it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

/// Synthesises the score into a buffer of the library's. A long one is done on another thread,
/// which shares the context of the game's.
unsigned RecordScore(const Score& score) {
    const std::vector<float> samples = Synthesise(score);
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, score.isStereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 Audio::sampleRate);
    return buffer;
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

} // namespace

/// Every sound is mixed on a device of the library's that renders only when asked, so that the mix
/// as a whole passes through our limiter on its way out.
std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    const bool isOpen =
        MakeCurrent(alcLoopbackOpenDeviceSOFT(nullptr),
                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::sampleRate});
    return std::unique_ptr<AudioOutput>(isOpen ? new AudioOutput() : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    std::unique_ptr<AudioOutput> output = OpenLoopback();
    if (output) {
        AudioOutput* mix = output.get();
        output->_feed = DeviceFeed::Open([mix](std::span<float> samples) { mix->Render(samples); });
    }
    return output && output->_feed ? std::move(output) : nullptr;
}

AudioOutput::AudioOutput()
    : _mixDevice(CurrentDevice()), _channels(channelCount), _limiter(Audio::sampleRate) {
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, mixGain);
    alGenSources(channelCount, _channels.data());
    for (const Channel channel : _channels) {
        alSourcef(channel, AL_MAX_GAIN, middleMakeUp);
    }
    _freeChannels = _channels;
}

AudioOutput::~AudioOutput() {
    _feed.reset();
    alDeleteSources(channelCount, _channels.data());
    for (Recording& recording : _recordings) {
        if (recording.making.valid()) {
            recording.buffer = recording.making.get();
        }
        alDeleteBuffers(1, &recording.buffer);
    }

    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(_mixDevice);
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
    alSourcef(channel, AL_PITCH, tone.pitch);
    alSourcei(channel, AL_LOOPING, tone.loops ? AL_TRUE : AL_FALSE);

    const std::scoped_lock lock(_rendering);
    _levels[channel] = _isStereo[channel] ? tone.gain : tone.gain * middleMakeUp;
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    Fade* fade = FadeOf(channel);
    if (tone.isPaused && state == AL_PLAYING) {
        // It goes on until it has faded out, and is paused as it renders.
        if (fade == nullptr) {
            _fades.push_back({.channel = channel, .gain = 1});
            fade = &_fades.back();
        }
        fade->isPausing = true;
    } else if (!tone.isPaused && state == AL_PAUSED) {
        _fades.push_back({.channel = channel, .gain = 0});
        fade = &_fades.back();
        alSourcef(channel, AL_GAIN, 0);
        alSourcePlay(channel);
    } else if (!tone.isPaused && fade != nullptr) {
        fade->isPausing = false;
    } else if (!tone.isPaused && state == AL_INITIAL) {
        alSourcePlay(channel);
    }
    alSourcef(channel, AL_GAIN, _levels[channel] * (fade ? fade->gain : 1));
}

AudioOutput::Fade* AudioOutput::FadeOf(Channel channel) {
    const auto fade = std::ranges::find(_fades, channel, &Fade::channel);
    return fade == _fades.end() ? nullptr : &*fade;
}

void AudioOutput::StepFades(int frames) {
    const float step = static_cast<float>(frames) / fadeFrames;
    std::erase_if(_fades, [&](Fade& fade) {
        fade.gain = std::clamp(fade.gain + (fade.isPausing ? -step : step), 0.0f, 1.0f);
        alSourcef(fade.channel, AL_GAIN, _levels[fade.channel] * fade.gain);
        if (fade.isPausing && fade.gain == 0) {
            alSourcePause(fade.channel);
        }
        return fade.gain == (fade.isPausing ? 0 : 1);
    });
}

void AudioOutput::Cut(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

void AudioOutput::Release(Channel channel) {
    {
        const std::scoped_lock lock(_rendering);
        std::erase_if(_fades, [&](const Fade& fade) { return fade.channel == channel; });
    }
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _freeChannels.push_back(channel);
}

void AudioOutput::Render(std::span<float> samples) {
    const std::scoped_lock lock(_rendering);
    // While channels fade, the mix is made in short steps, their gains set between.
    const auto frames = static_cast<int>(samples.size() / 2);
    for (int first = 0; first < frames;) {
        const int count = _fades.empty() ? frames - first : std::min(fadeStep, frames - first);
        StepFades(count);
        alcRenderSamplesSOFT(_mixDevice, &samples[2 * static_cast<std::size_t>(first)], count);
        first += count;
    }
    _limiter.Process(samples);
}

Limiter::Record AudioOutput::LimiterRecord() const {
    const std::scoped_lock lock(_rendering);
    return _limiter.GetRecord();
}

void AudioOutput::AwaitSynthesis() {
    for (Recording& recording : _recordings) {
        if (recording.making.valid()) {
            recording.buffer = recording.making.get();
        }
    }
}

std::optional<unsigned> AudioOutput::BufferOf(Ref<AudioClip> clip) {
    auto recording = std::ranges::find(_recordings, clip, &Recording::clip);
    if (recording == _recordings.end()) {
        const Score& score = clip->GetScore();
        const auto policy =
            WorkIn(score) > mostWorkInFrame ? std::launch::async : std::launch::deferred;
        recording = _recordings.insert(recording, {clip, std::async(policy, RecordScore, score)});
    }

    if (recording->making.valid()) {
        if (!_awaitsSynthesisAtStart &&
            recording->making.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            return std::nullopt;
        }
        recording->buffer = recording->making.get();
    }
    return recording->buffer;
}

} // namespace engine

#include "engine/audio/AudioOutput.h"

#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int channelCount = 48;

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
    _synthesis = std::make_unique<ClipSynthesis>();
}

AudioOutput::~AudioOutput() {
    _feed.reset();
    alDeleteSources(channelCount, _channels.data());
    _synthesis.reset();

    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(_mixDevice);
}

std::optional<AudioOutput::Channel> AudioOutput::Start(Ref<AudioClip> clip, float offset,
                                                       const Tone& tone) {
    const std::optional<unsigned> buffer = _synthesis->BufferOf(clip);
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

} // namespace engine

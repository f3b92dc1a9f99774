#include "engine/audio/DeviceFeed.h"

#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>
#include <vector>

namespace engine {

namespace {

/// Frames in each block that the device is given. Its blocks together are what it has to play
/// when the mix falls behind, and how late the mix is heard: about 70 ms.
constexpr std::size_t blockFrames = 512;
constexpr std::size_t blockCount = 6;

/// How long the feed sleeps between looks at what the device has played.
constexpr std::chrono::milliseconds nap{2};

} // namespace

std::unique_ptr<DeviceFeed> DeviceFeed::Open(Render render) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    // The mix comes limited already, and must not be limited again.
    const std::array<ALCint, 5> attributes{ALC_FREQUENCY, Audio::sampleRate,
                                           ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<DeviceFeed>(new DeviceFeed(device, context, std::move(render)));
}

DeviceFeed::DeviceFeed(ALCdevice* device, ALCcontext* context, Render render)
    : _device(device), _context(context), _render(std::move(render)), _thread([this] { Feed(); }) {}

DeviceFeed::~DeviceFeed() {
    _isOpen = false;
    _thread.join();
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

bool DeviceFeed::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

void DeviceFeed::Feed() {
    // The rest of the game talks to the mix's own context; this thread talks to the device's.
    alcSetThreadContext(_context);
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    std::array<ALuint, blockCount> buffers{};
    alGenBuffers(blockCount, buffers.data());

    std::vector<float> samples(2 * blockFrames);
    const auto fill = [&](ALuint buffer) {
        _render(samples);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), Audio::sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    for (const ALuint buffer : buffers) {
        fill(buffer);
    }
    alSourcePlay(source);

    while (_isOpen) {
        std::this_thread::sleep_for(nap);
        // A device that has gone (a headset unplugged) plays nothing again: rendering on for it
        // would only run the mix ahead of the game, as fast as it goes.
        if (!IsConnected()) {
            continue;
        }
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            fill(buffer);
        }
        // After a stall long enough to play every block, the device has stopped.
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            alSourcePlay(source);
        }
    }

    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(blockCount, buffers.data());
    alcSetThreadContext(nullptr);
}

} // namespace engine

/*
 * Static calls that pass straight to the one `Mixer` service, which holds the volume, the pause,
 * the listeners and the current output. The host chooses an output through `UseOutput`; rendering
 * and the synthesis and limiter queries then go to that output, and each has an answer for when
 * there is none.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

bool UseOutput(std::unique_ptr<AudioOutput> (*open)()) {
    Mixer& mixer = Service<Mixer>();

    // The old one must close before another opens.
    mixer.SetOutput(nullptr);
    // A null from `open` is stored as it is, and leaves the mixer in the silent state that the
    // queries below allow for.
    mixer.SetOutput(open());

    if (mixer.Output() == nullptr) {
        Log::Info("No sound device: playing on in silence");
    }
    return mixer.Output() != nullptr;
}

} // namespace

void Audio::PlayAt(Ref<AudioClip> clip, Vector3 position, float volume, Vector2 range) {
    Service<Mixer>().Play({.clip = clip, .volume = volume, .position = position, .range = range});
}

void Audio::PlayAtListener(Ref<AudioClip> clip) {
    const Mixer& mixer = Service<Mixer>();
    // The back of the list is the listener enabled last. With none, the origin stands in.
    const Vector3 ears =
        mixer.listeners.empty() ? Vector3() : mixer.listeners.back()->GetNode()->Position();
    PlayAt(clip, ears);
}

void Audio::SetPaused(bool paused) {
    Service<Mixer>().SetPaused(paused);
}

bool Audio::IsPaused() {
    return Service<Mixer>().IsPaused();
}

void Audio::SetVolume(float volume) {
    Service<Mixer>().SetVolume(volume);
}

float Audio::Volume() {
    return Service<Mixer>().Volume();
}

Event<Ref<AudioClip>, float>& Audio::OnPlayed() {
    return Service<Mixer>().onPlayed;
}

bool Audio::OpenDevice() {
    return UseOutput(AudioOutput::OpenDevice);
}

bool Audio::OpenLoopback() {
    return UseOutput(AudioOutput::OpenLoopback);
}

void Audio::RenderLoopback(std::span<float> samples) {
    // Cleared first, so that the caller reads silence when no output is there to render.
    std::ranges::fill(samples, 0.0f);
    if (AudioOutput* output = Service<Mixer>().Output()) {
        output->Render(samples);
    }
}

bool Audio::IsSynthesised() {
    const AudioOutput* output = Service<Mixer>().Output();
    // With no output there is nothing to wait for, so callers that poll this do not hang.
    return output == nullptr || output->IsSynthesised();
}

bool Audio::AwaitSynthesis(std::chrono::duration<double> limit) {
    const AudioOutput* output = Service<Mixer>().Output();
    return output == nullptr || output->AwaitSynthesis(limit);
}

Limiter::Record Audio::LimiterRecord() {
    const AudioOutput* output = Service<Mixer>().Output();
    return output ? output->LimiterRecord() : Limiter::Record{};
}

} // namespace engine

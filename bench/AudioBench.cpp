// What it costs to synthesise every authored sound: on one thread, one clip after another, and as
// the game does, in the background as the clips are loaded.
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"
#include "engine/loading/AssetStore.h"
#include "engine/scene/Content.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

std::vector<Ref<AudioClip>> EveryAuthoredClip() {
    constexpr std::string_view folder = "sounds/";
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& file : Content::List("sounds")) {
        for (const std::string& path : AssetStore::PathsIn(file)) {
            clips.push_back(Assets::Load<AudioClip>(path.substr(folder.size())));
        }
    }
    return clips;
}

void SynthesiseEveryClip(benchmark::State& state) {
    App app{AppSettings{}};
    const std::vector<Ref<AudioClip>> clips = EveryAuthoredClip();

    std::size_t samples = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<AudioClip>& clip : clips) {
            samples += Synthesise(clip->GetScore()).size();
        }
    }
    state.SetLabel(fmt::format("{} clips", clips.size()));
    state.counters["samples"] = {static_cast<double>(samples), benchmark::Counter::kAvgIterations};
}

BENCHMARK(SynthesiseEveryClip)
    ->Name("Audio/SynthesiseEveryClipOnOneThread")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// From loading the first clip until every one is ready to play.
void SynthesiseEveryClipInTheBackground(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        App app{AppSettings{}};
        if (!Audio::OpenLoopback()) {
            state.SkipWithError("no loopback output");
            return;
        }
        state.ResumeTiming();
        const std::vector<Ref<AudioClip>> clips = EveryAuthoredClip();
        if (!Audio::AwaitSynthesis()) {
            state.SkipWithError("the synthesis took over a minute");
            return;
        }
    }
}

BENCHMARK(SynthesiseEveryClipInTheBackground)
    ->Name("Audio/SynthesiseEveryClipInTheBackground")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

// What it costs to synthesise every authored sound: on one thread, one clip after another.
#include "engine/Engine.h"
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

} // namespace

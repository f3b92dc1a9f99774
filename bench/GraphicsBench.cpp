// What a picture of the models gallery costs: planning it, drawing it, and baking its shores.
#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/frame/FramePlanner.h"
#include "sim/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// The gallery, once everything in it has come to rest.
struct SettledGallery {
    // Runs twice the batcher's rest count, so that nodes which stop moving a little late still
    // have time to count as at rest before anything is measured.
    SettledGallery() {
        app.Start("gallery/models");
        for (int frame = 0; frame < 2 * StaticBatcher::restFrames; ++frame) {
            app.RunFrame(1.0f / 60);
        }
    }

    App app{{}};
};

void PlanPlayView(benchmark::State& state) {
    const SettledGallery gallery;
    FramePlanner planner;
    // Survey comes before Plan, and both are inside the timed work.
    const auto plan = [&] {
        planner.Survey();
        benchmark::DoNotOptimize(&planner.Plan(*Camera::Main()));
    };
    // Two untimed rounds come first, so that what the planner allocates when it is new stays out
    // of the count.
    plan();
    plan();

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] const auto& iteration : state) {
        const std::uint64_t before = sim::AllocationCount();
        plan();
        allocations += sim::AllocationCount() - before;
    }
    // This is the total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}

void DrawPlayView(benchmark::State& state) {
    const SettledGallery gallery;
    // The first picture is taken untimed, to keep one-time work out of the result.
    Graphics::Capture();

    for ([[maybe_unused]] const auto& iteration : state) {
        Graphics::Capture();
    }
    // Read once after the loop, so these are not sums over the iterations.
    state.counters["drawCalls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

void BakeShores(benchmark::State& state) {
    const SettledGallery gallery;
    for ([[maybe_unused]] const auto& iteration : state) {
        // A new ShoreMap for each iteration means that no bake can reuse what an earlier object
        // held.
        ShoreMap().Refresh(Service<RenderScene>().shores);
    }
}

BENCHMARK(PlanPlayView)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPlayView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BakeShores)->Unit(benchmark::kMillisecond);

} // namespace

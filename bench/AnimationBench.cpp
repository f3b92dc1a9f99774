// What it costs to animate a stage's worth of people, each between a walk and a run.
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Content.h"
#include "sim/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int peopleCount = 40;

constexpr const char* bareRig = R"(
name: Person
components: {Animator: {graph: people/person, randomStart: true}}
children:
  - name: Hips
    children:
      - name: Spine
        children:
          - {name: Head}
          - {name: ArmL, children: [{name: HandL}]}
          - {name: ArmR, children: [{name: HandR}]}
      - {name: LegL, children: [{name: FootL}]}
      - {name: LegR, children: [{name: FootR}]}
)";

// The pose after a fixed number of frames becomes the label; after that, one iteration is one
// frame, and the allocations made inside it are added up.
void MeasurePeople(benchmark::State& state) {
    constexpr float frame = 1.0f / 60;
    constexpr int framesBeforeTiming = 100;

    App app{AppSettings{}};
    Content::Provide("scenes/people.yaml", "[]");
    Content::Provide("templates/bare_rig.yaml", bareRig);
    app.Start("people");
    for (int person = 0; person < peopleCount; ++person) {
        Instantiate(LoadTemplate("bare_rig"))->Find<Animator>()->SetFloat("Run", 0.7f);
    }

    // At 1/60 of a second a frame, these 100 frames play about 1.67 seconds untimed. The number is
    // fixed, so the pose read below does not depend on how many iterations the benchmark library
    // chooses.
    for (int warmUp = 0; warmUp < framesBeforeTiming; ++warmUp) {
        app.RunFrame(frame);
    }
    const Vector3 stride = Scenes::FindNode("Person/Hips/LegL")->EulerAngles();
    state.SetLabel(fmt::format("state {:.4f}", stride.x));

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Taking the difference around the frame leaves out whatever is allocated between
        // iterations.
        const std::uint64_t before = sim::AllocationCount();
        app.RunFrame(frame);
        allocations += sim::AllocationCount() - before;
    }
    // kAvgIterations divides the total by the iterations: 500 allocations over 100 iterations show
    // as 5.
    state.counters["allocationsPerFrame"] = {static_cast<double>(allocations),
                                             benchmark::Counter::kAvgIterations};
}

BENCHMARK(MeasurePeople)->Name("Animation/FortyPeople")->Unit(benchmark::kMicrosecond);

} // namespace

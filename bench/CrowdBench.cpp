// What the engine costs over the bare arithmetic: a hundred groups of a hundred walkers, each of
// which moves, reads its place in the world and pulses in size, every frame.
#include "StateHash.h"
#include "engine/Engine.h"
#include "engine/scene/Content.h"
#include "sim/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int groupCount = 100;
constexpr int walkersPerGroup = 100;
constexpr float frameSeconds = 1.0f / 60;
constexpr float pulseSeconds = 0.5f;
constexpr float pulseScale = 1.5f;

/// The state is hashed after this many frames, so that the hash does not depend on the timing.
constexpr int warmUpFrames = 100;

// The groups stand along a diagonal, so group 3 is at (3, 0, -3). Both crowds take their places
// from here, which keeps their work alike.
Vector3 PlaceOfGroup(int group) {
    return {group, 0, -group};
}

// Headings are one degree apart: walker 0 goes straight forward and walker 90 a quarter turn from
// it, all at the same speed.
Vector3 VelocityOfWalker(int walker) {
    return FromYaw(static_cast<float>(walker)) * axis::forward;
}

class CrowdWalker final : public Component {
public:
    Vector3 velocity;
    Vector3 seenAt;

private:
    void OnFrame() override {
        Node& node = *GetNode();
        // The velocity is in the group's space. The position is written before the world position
        // is read, so the read has to take in this frame's move and the parent's pose.
        node.SetLocalPosition(node.LocalPosition() + velocity * Time::Delta());
        seenAt = node.Position();
    }
};

class EngineCrowd {
public:
    EngineCrowd() {
        Content::Provide("scenes/crowd.yaml", "[]");
        _app.Start("crowd");
        for (int group = 0; group < groupCount; ++group) {
            const Ref<Node> parent = Node::Create("Group");
            parent->SetPose(PlaceOfGroup(group), FromYaw(static_cast<float>(group)));
            for (int walker = 0; walker < walkersPerGroup; ++walker) {
                AddWalker(parent, VelocityOfWalker(walker));
            }
        }
    }

    void RunFrame() { _app.RunFrame(frameSeconds); }

    // The hash depends on order, so the walkers are always added as they were created, group by
    // group.
    void AddTo(bench::StateHash& hash) const {
        for (const Ref<CrowdWalker>& walker : _walkers) {
            hash.Add(walker->seenAt);
            hash.Add(walker->GetNode()->LocalScale());
        }
    }

private:
    void AddWalker(Ref<Node> parent, Vector3 velocity) {
        const Ref<Node> node = Node::Create("Walker", parent);
        _walkers.push_back(node->AddComponent<CrowdWalker>());
        _walkers.back()->velocity = velocity;
        // The tween runs without end, so every measured frame carries the cost of one live tween
        // for each walker.
        tween::Scale(node, pulseScale, pulseSeconds).SetLoops(tween::endless);
    }

    // Declared before the walkers, so the app is destroyed after the references to them are let
    // go.
    App _app{AppSettings{}};
    std::vector<Ref<CrowdWalker>> _walkers;
};

/// The same work on flat arrays, with one virtual call a walker. It rounds differently, so its hash
/// is its own.
class FloorCrowd {
public:
    // The matrices are all in place before any walker takes a pointer to one. A later push_back
    // could move the vector's storage and leave those pointers dangling.
    FloorCrowd() {
        for (int group = 0; group < groupCount; ++group) {
            const Quaternion heading = FromYaw(static_cast<float>(group));
            _groups.push_back(ComposeMatrix(PlaceOfGroup(group), heading, Vector3(1)));
        }
        for (int index = 0; index < groupCount * walkersPerGroup; ++index) {
            // Index 250 belongs to group 250 / 100 = 2 and is walker 250 % 100 = 50 in it.
            _walkers[index].group = &_groups[index / walkersPerGroup];
            _walkers[index].velocity = VelocityOfWalker(index % walkersPerGroup);
        }
    }

    void RunFrame() {
        for (Walker& walker : _walkers) {
            Stepped* stepped = &walker;
            benchmark::DoNotOptimize(stepped); // Keeps the call virtual.
            stepped->Step(frameSeconds);
        }
    }

    void AddTo(bench::StateHash& hash) const {
        for (const Walker& walker : _walkers) {
            hash.Add(walker.seenAt);
            hash.Add(walker.scale);
        }
    }

private:
    struct Stepped {
        virtual ~Stepped() = default;
        virtual void Step(float delta) = 0;
    };

    struct Walker final : Stepped {
        void Step(float delta) override {
            position += velocity * delta;
            seenAt = TransformPoint(*group, position);

            pulseTime += delta;
            // One subtraction is enough because a step of 1/60 is shorter than the half-second
            // pulse. Subtracting, rather than setting zero, carries the remainder into the next
            // pulse.
            if (pulseTime >= pulseSeconds) {
                pulseTime -= pulseSeconds;
            }
            // The pulse eases out: fast at first, then slower. At 0.125 seconds rest is 0.75, the
            // eased part is 1 - 0.5625 = 0.4375, and the scale is 1 + 0.5 * 0.4375 = 1.21875.
            const float rest = 1 - pulseTime / pulseSeconds;
            scale = LerpUnclamped(fromScale, toScale, 1 - rest * rest);
        }

        const Matrix4* group = nullptr;
        Vector3 position;
        Vector3 velocity;
        Vector3 seenAt;
        Vector3 scale;
        Vector3 fromScale{1};
        Vector3 toScale{pulseScale};
        float pulseTime = 0;
    };

    std::vector<Matrix4> _groups;
    // A Walker cannot be made from an int, so these braces give a size: 10,000 default walkers,
    // which the constructor then fills in.
    std::vector<Walker> _walkers{groupCount * walkersPerGroup};
};

// Crowd needs a default constructor, RunFrame and AddTo. Both crowds go through the same warm-up,
// hash and timed loop, so their times can be compared.
template <class Crowd>
void MeasureCrowd(benchmark::State& state) {
    Crowd crowd;
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        crowd.RunFrame();
    }
    bench::StateHash hash;
    crowd.AddTo(hash);
    state.SetLabel(hash.Text());

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = sim::AllocationCount();
        crowd.RunFrame();
        allocations += sim::AllocationCount() - before;
    }
    state.counters["allocationsPerFrame"] = {static_cast<double>(allocations),
                                             benchmark::Counter::kAvgIterations};
}

BENCHMARK(MeasureCrowd<EngineCrowd>)->Name("Crowd/Engine")->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureCrowd<FloorCrowd>)->Name("Crowd/Floor")->Unit(benchmark::kMillisecond);

} // namespace

// A busy stage's physics and navigation: six walled islands with buildings, forty walkers, sixty
// triggers that are listened to, and piles of items that lie still.
#include "StateHash.h"
#include "engine/Engine.h"
#include "engine/graphics/Mesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Content.h"
#include "sim/Allocations.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace engine;

constexpr int islandCount = 6;
constexpr float islandRadius = 10;
constexpr int shoreSides = 96;
constexpr int buildingCount = 24;
constexpr int stageWalkers = 40;
constexpr int stageTriggers = 60;
constexpr int itemsPerPile = 50;
constexpr int settlingSteps = 500;

constexpr auto stageWalker = R"(
layer: NPC
components:
  Rigidbody: {isUpright: true}
  CapsuleCollider: {radius: 0.35, height: 1.6, center: [0, 0.8, 0]}
)";
constexpr auto stageItem = R"(
layer: Item
components:
  Rigidbody: {isKinematic: true}
  BoxCollider: {size: [0.85, 0.3, 0.4], isTrigger: true}
)";

class PhysicsStage : public Object {
public:
    // Places are drawn from one generator with a fixed seed, so the order of these loops decides
    // where everything stands. Piles come last: a stage with items and one without have their
    // buildings, triggers and walkers in the same spots.
    explicit PhysicsStage(int itemCount) {
        Content::Provide("scenes/stage.yaml", "[]");
        Content::Provide("templates/walker.yaml", stageWalker);
        Content::Provide("templates/item.yaml", stageItem);
        _app.Start("stage");
        // Walkers pass through one another, so their contacts are with the rest of the stage only.
        Physics::IgnoreLayerCollision("NPC", "NPC");

        for (int island = 0; island < islandCount; ++island) {
            AddIsland(CenterOf(island));
        }
        for (int index = 0; index < buildingCount; ++index) {
            // Each pass overwrites the member, which ends up as the last building. That is the one
            // MeasureRebuild shows and hides.
            building = AddBox("Obstacle", Somewhere(index) + axis::up, {3, 2, 2.5f});
        }
        for (int index = 0; index < stageTriggers; ++index) {
            AddTrigger(Somewhere(index));
        }
        for (int index = 0; index < stageWalkers; ++index) {
            const Ref<Node> walker = Instantiate(LoadTemplate("walker"), Somewhere(index));
            _walkers.push_back(walker->Find<Rigidbody>());
        }
        // 2000 items make 40 piles and 0 makes none. A remainder smaller than a whole pile is
        // dropped.
        for (int pile = 0; pile < itemCount / itemsPerPile; ++pile) {
            AddPile(Somewhere(pile));
        }
    }

    /// Each walker goes round a wide circle, which takes it into walls and along them.
    void Step() {
        // Headings turn by 40 degrees a second. At a speed of 4 that is a circle with a radius of
        // about 5.7. Each walker faces 37 degrees further round than the one before it.
        float heading = Time::Now() * 40;
        for (const Ref<Rigidbody>& walker : _walkers) {
            const Quaternion facing = FromYaw(heading += 37);
            // The vertical speed is kept as it was, so that steering does not cancel a fall.
            walker->SetVelocity(facing * Vector3(0, walker->Velocity().y, 4));
            walker->MoveRotation(facing);
        }
        // The frame lasts exactly as long as one physics step, which is what makes a frame hold
        // one step.
        _app.RunFrame(Time::PhysicsStep());
    }

    std::string Hash() const {
        bench::StateHash hash;
        for (const Ref<Rigidbody>& walker : _walkers) {
            hash.Add(walker->Position());
        }
        return hash.Text();
    }

    static Vector3 CenterOf(int island) {
        // Six islands form a grid of three by two, 25 apart. Island 4 is at (25, 0, 25). Larger
        // indices wrap, so 7 lands on the same island as 1 and callers can pass any index from
        // zero up.
        return Vector3(island % 3, 0, island / 3 % 2) * (islandRadius * 2.5f);
    }

    Ref<BoxCollider> building;
    int stays = 0;

private:
    Vector3 Somewhere(int island) {
        // Staying 3 short of the radius keeps every spot within 7 of the island's centre, clear of
        // the rim wall.
        const Vector2 spot = _random.InsideUnitCircle() * (islandRadius - 3);
        return CenterOf(island) + Vector3(spot.x, 0, spot.y);
    }

    static Ref<Node> AddNode(std::string_view layer, Vector3 position) {
        const Ref<Node> node = Node::Create(std::string(layer));
        node->SetLayer(Layers::Index(layer));
        node->SetPosition(position);
        return node;
    }

    static Ref<BoxCollider> AddBox(std::string_view layer, Vector3 center, Vector3 size) {
        const Ref<BoxCollider> box = AddNode(layer, center)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Builds two meshes from one ring of 96 shore points: a flat disc to walk on and a wall 2 high
    // around it. They are separate nodes because their layers differ.
    static void AddIsland(Vector3 center) {
        MeshData ground{.subMeshes = {SubMesh()}};
        MeshData rim{.subMeshes = {SubMesh()}};
        for (std::uint32_t side = 0; side < shoreSides; ++side) {
            const Vector3 shore =
                FromYaw(360.0f * side / shoreSides) * axis::forward * islandRadius;
            // Each side adds two vertices to both meshes. In the ground, even indices are shore
            // points and odd ones repeat the centre; in the rim, even is the foot of the wall and
            // odd its top.
            ground.positions.insert(ground.positions.end(), {shore, {}});
            rim.positions.insert(rim.positions.end(), {shore, shore + axis::up * 2.0f});

            const std::uint32_t from = side * 2;
            // The modulo closes the ring: side 95 goes from vertex 190 back to vertex 0.
            const std::uint32_t to = (side + 1) % shoreSides * 2;
            std::vector<std::uint32_t>& floor = ground.subMeshes[0].indices;
            std::vector<std::uint32_t>& wall = rim.subMeshes[0].indices;
            floor.insert(floor.end(), {from, to, from + 1});
            // Two triangles fill the upright rectangle between this side's pair of vertices and
            // the next side's pair.
            wall.insert(wall.end(), {from, to, from + 1, to, to + 1, from + 1});
        }
        AddNode("Ground", center)->AddComponent<MeshCollider>()->SetMesh(Mesh::Create(ground));
        AddNode("Obstacle", center)->AddComponent<MeshCollider>()->SetMesh(Mesh::Create(rim));
    }

    void AddTrigger(Vector3 position) {
        // The box is 2 high and is placed by its centre, so lifting it by 1 rests it on the
        // ground.
        const Ref<BoxCollider> zone = AddBox("Trigger", position + axis::up, {2.1f, 2, 2.1f});
        zone->SetTrigger(true);
        Contacts::Of(zone.Get()).onTriggerStay.Add(this, [this] { ++stays; });
    }

    static void AddPile(Vector3 position) {
        for (int item = 0; item < itemsPerPile; ++item) {
            // Items are stacked two by three in layers of six. Item 49 is at cell (1, 8, 0), so a
            // pile has nine layers and the top one holds two items. The spacing leaves small gaps
            // sideways, while the layers touch.
            const Vector3 cell(item % 2, item / 6, item / 2 % 3);
            Instantiate(LoadTemplate("item"), position + cell * Vector3(0.9f, 0.3f, 0.45f));
        }
    }

    App _app{AppSettings{}};
    Random _random{1};
    std::vector<Ref<Rigidbody>> _walkers;
};

/// One iteration is a whole frame that holds one step.
void MeasurePhysics(benchmark::State& state, int itemCount) {
    PhysicsStage stage(itemCount);
    for (int step = 0; step < settlingSteps; ++step) {
        stage.Step();
    }
    state.SetLabel(stage.Hash());

    // Drops the stays counted while settling, so that the average covers timed steps only.
    stage.stays = 0;
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = sim::AllocationCount();
        stage.Step();
        allocations += sim::AllocationCount() - before;
    }
    const auto perStep = benchmark::Counter::kAvgIterations;
    state.counters["allocationsPerStep"] = {static_cast<double>(allocations), perStep};
    state.counters["staysPerStep"] = {static_cast<double>(stage.stays), perStep};
}

/// One iteration shows or hides a building and rebuilds. Its time is that of its worst frame.
void MeasureRebuild(benchmark::State& state) {
    PhysicsStage stage(0);
    const Ref<NavMeshSurface> surface = Node::Create("World")->AddComponent<NavMeshSurface>();
    stage.Step();

    for ([[maybe_unused]] auto iteration : state) {
        std::chrono::duration<double> worst{};
        auto start = std::chrono::steady_clock::now();
        // The state flips on each iteration, so hiding and showing the building alternate.
        stage.building->SetEnabled(!stage.building->IsEnabled());
        surface->Rebuild();
        while (surface->IsRebuilding()) {
            stage.Step();
            const auto now = std::chrono::steady_clock::now();
            // exchange returns the old start and sets the new one, so consecutive intervals meet
            // without a gap. The first also covers the toggle and the call to Rebuild, because
            // start was taken before them.
            worst = std::max<std::chrono::duration<double>>(worst, now - std::exchange(start, now));
        }
        state.SetIterationTime(worst.count());
    }
}

void MeasureFirstBuild(benchmark::State& state) {
    const PhysicsStage stage(0);
    const Ref<NavMeshSurface> surface = Node::Create("World")->AddComponent<NavMeshSurface>();
    for ([[maybe_unused]] auto iteration : state) {
        // Switching the surface off and on makes every iteration begin again. The query is timed
        // too, so any work put off until the mesh is asked for is still counted.
        surface->SetEnabled(false);
        surface->SetEnabled(true);
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 1));
    }
}

constexpr auto inMilliseconds = benchmark::kMillisecond;
BENCHMARK_CAPTURE(MeasurePhysics, , 2000)->Name("Physics/Stage")->Unit(inMilliseconds);
BENCHMARK_CAPTURE(MeasurePhysics, , 0)->Name("Physics/NoItems")->Unit(inMilliseconds);
// Manual time makes the benchmark report the worst frame handed to SetIterationTime, not the
// length of the whole loop body.
BENCHMARK(MeasureRebuild)->Name("Navigation/Rebuild")->UseManualTime()->Unit(inMilliseconds);
BENCHMARK(MeasureFirstBuild)->Name("Navigation/FirstBuild")->Unit(inMilliseconds);

} // namespace

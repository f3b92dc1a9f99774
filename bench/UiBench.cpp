// What the interface costs the processor: a HUD and sixty bubbles in the world, in a frame that
// is not drawn, and in one that is.
#include "StateHash.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "sim/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int bubbleRows = 10;
constexpr int bubbleColumns = 6;
constexpr float uiFrameSeconds = 1.0f / 60;

/// Takes the interface's triangles, and draws nothing.
class DiscardingList final : public DrawList {
public:
    // The view is taken from the camera once, here, so a list serves one painting and is then
    // thrown away.
    explicit DiscardingList(Camera& camera) : _view(View::Of(camera)) {}

    const View& GetView() const override { return _view; }
    void AddMesh(const Mesh&, const MeshStyle&, std::span<const MeshInstance>) override {}
    void AddBillboards(std::span<const Billboard>, const TriangleBatch&) override {}

    // Without a hash the batch is ignored, which leaves only the interface's own work in the
    // timing. With one, only positions are hashed, so a change of colour alone does not alter the
    // label.
    void AddTriangles(const TriangleBatch& batch) override {
        if (hash != nullptr) {
            for (const FlatVertex& vertex : batch.vertices) {
                hash->Add(vertex.position);
            }
        }
    }

    bench::StateHash* hash = nullptr;

private:
    View _view;
};

void ScatterBubbles() {
    const Ref<Node> original = Scenes::FindNode("Bubbles/Price");
    for (int row = 0; row < bubbleRows; ++row) {
        for (int column = 0; column < bubbleColumns; ++column) {
            // Integer halves put the grid around the origin: columns run from -3 to 2 and rows
            // from -5 to 4. These sixty are copies, added beside the original.
            const Vector3 place{column - bubbleColumns / 2, 0, row - bubbleRows / 2};
            Instantiate(original, place, original->Rotation());
        }
    }
}

void PaintInterface(bench::StateHash* hash = nullptr) {
    // The hash depends on order, so swapping the cameras would change the label although the
    // picture is the same.
    for (const std::string_view name : {"Camera", "UICamera"}) {
        DiscardingList list(*Scenes::FindNode(name)->Find<Camera>());
        list.hash = hash;
        Service<UiSystem>().Draw(list);
    }
}

template <bool isDrawn>
void MeasureInterface(benchmark::State& state) {
    App app({});
    app.Start("gallery/ui");
    ScatterBubbles();
    // One frame runs after the bubbles are added and before the first painting, so they have been
    // through an update when they are hashed.
    app.RunFrame(uiFrameSeconds);

    bench::StateHash hash;
    PaintInterface(&hash);
    state.SetLabel(hash.Text());

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = sim::AllocationCount();
        app.RunFrame(uiFrameSeconds);
        // Chosen at compile time, so the headless variant has no painting code in its loop. When
        // painting does run, its allocations count towards the frame's.
        if constexpr (isDrawn) {
            PaintInterface();
        }
        allocations += sim::AllocationCount() - before;
    }
    state.counters["allocationsPerFrame"] = {static_cast<double>(allocations),
                                             benchmark::Counter::kAvgIterations};
}

BENCHMARK(MeasureInterface<false>)->Name("Ui/Headless")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureInterface<true>)->Name("Ui/Painted")->Unit(benchmark::kMicrosecond);

} // namespace

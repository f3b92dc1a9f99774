// What is drawn and in how many calls, which needs no graphics context.
#include "engine/graphics/frame/FramePlanner.h"

#include "engine/graphics/PrimitiveMesh.h"
#include "support/AppTest.h"

namespace {

using namespace engine;

/// Draw calls and triangles.
using Cost = std::pair<int, int>;

// A command can stand for several instances, so its triangles are multiplied by its count: one
// command with three cubes costs 1 call and 3 * 12 = 36 triangles.
Cost CostOf(std::span<const DrawCommand> commands) {
    int triangles = 0;
    for (const DrawCommand& command : commands) {
        triangles += command.mesh->TriangleCount() * command.count;
    }
    return {commands.size(), triangles};
}

/// A camera looks straight down on the ground from -10 to 10.
class FramePlannerTest : public testing_support::AppTest {
protected:
    FramePlannerTest() {
        StartScene(R"(
- name: Camera
  at: [0, 20, 0]
  turn: [90, 0, 0]
  components:
    Camera: {orthographic: true, orthographicSize: 10, targetTexture: {size: 100}}
)");
    }

    static Ref<MeshRenderer> AddBox(Vector3 position, bool isStatic = false) {
        const Ref<MeshRenderer> box = Node::Create("Box")->AddComponent<MeshRenderer>();
        box->GetNode()->SetPosition(position);
        // Gives the box a mesh of its own, so that boxes do not share a call merely by sharing the
        // cube.
        box->mesh = Mesh::Create(Mesh::Cube()->Data());
        box->isStatic = isStatic;
        return box;
    }

    // Steps and surveys frame by frame, so that what is counted in frames moves on, but plans
    // once, after the last survey.
    const DrawPlan& PlanFrames(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            _planner.Survey();
        }
        return _planner.Plan(*At<Camera>("Camera"));
    }

    FramePlanner _planner;
};

TEST_F(FramePlannerTest, BothPassesAreCulled) {
    struct Case {
        const char* what;
        Vector3 position;
        std::size_t seen;
        std::size_t casting;
    };
    const Ref<MeshRenderer> box = AddBox({});

    // The view ends at 10, so a box at 12 or -12 is outside it. Shadows fall towards lower x: from
    // 12 the shadow reaches into view, from -12 it falls further out.
    for (const Case& test : {Case{"in view", {0, 1, 0}, 1, 1},
                             Case{"outside, shading what is in view", {12, 5, 0}, 0, 1},
                             Case{"outside, shading further out", {-12, 5, 0}, 0, 0},
                             Case{"far off", {100, 1, 0}, 0, 0}}) {
        box->GetNode()->SetPosition(test.position);
        const DrawPlan& plan = PlanFrames();
        EXPECT_EQ(plan.commands.size(), test.seen) << test.what;
        EXPECT_EQ(plan.shadowCommands.size(), test.casting) << test.what;
    }
}

TEST_F(FramePlannerTest, HiddenRenderersAndMaskedLayersAreLeftOut) {
    At<Camera>("Camera")->cullingMask = LayerMask::Of({"Default"});
    // Static and moving boxes are both tried, as merging into chunks must not bring back what is
    // hidden. Six boxes exist and none may cost anything.
    for (const bool isStatic : {false, true}) {
        AddBox({}, isStatic)->GetNode()->SetLayer(Layers::Index("UI"));
        AddBox({}, isStatic)->SetEnabled(false);
        AddBox({}, isStatic)->GetNode()->SetActive(false);
    }
    EXPECT_EQ(CostOf(PlanFrames().commands), Cost(0, 0));
}

TEST_F(FramePlannerTest, CopiesOfAMaterialThatDifferOnlyInColourShareACall) {
    for (int index = 0; index < 3; ++index) {
        const Ref<MeshRenderer> box = AddBox({index, 0, 0});
        box->mesh = Mesh::Cube();
        // Every box gets its own material here, yet the three cubes must still go out together, 3
        // * 12 = 36 triangles in one call.
        box->OwnMaterial()->SetColor(Material::mainColor, {static_cast<float>(index), 0, 0});
    }
    EXPECT_EQ(CostOf(PlanFrames().commands), Cost(1, 36));
}

TEST_F(FramePlannerTest, AStaticMeshLeavesItsChunkWhileItMovesAndWhenItGoes) {
    AddBox({2, 0, 2}, true);
    AddBox({4, 0, 2}, true);
    const Ref<MeshRenderer> box = AddBox({6, 0, 2}, true);
    // The frames give the three separate meshes time to be merged into one chunk.
    EXPECT_EQ(CostOf(PlanFrames(20).commands), Cost(1, 36));

    box->GetNode()->SetLocalScale(1.5f);
    // A change of scale counts as movement: the chunk keeps 24 triangles and the box is drawn on
    // its own with 12.
    EXPECT_EQ(CostOf(PlanFrames().commands), Cost(2, 36));
    // After resting for restFrames frames the box is back in the chunk.
    EXPECT_EQ(CostOf(PlanFrames(StaticBatcher::restFrames).commands), Cost(1, 36));

    DestroyNow(box);
    // Destroying it shows in the very next plan, with no rest needed: 2 * 12 = 24.
    EXPECT_EQ(CostOf(PlanFrames().commands), Cost(1, 24));
}

TEST_F(FramePlannerTest, ALargeStaticMeshIsCutUpSoThatMostOfItIsCulled) {
    const Ref<MeshRenderer> ground = AddBox({}, true);
    ground->mesh = PrimitiveMesh::Shared(PrimitiveMesh::Shape::Grid);
    ground->GetNode()->SetLocalScale(120);

    const int triangles = CostOf(PlanFrames().commands).second;
    EXPECT_GT(triangles, 0);
    // Drawn as a whole, the ground would cost its full triangle count, since part of it is in
    // view.
    EXPECT_LT(triangles, ground->mesh->TriangleCount() / 8);
}

TEST_F(FramePlannerTest, TheShoreMapMeasuresTrueDistancesAndWaitsForMovingShoresToRest) {
    // The reference is kept over the plans below, which update the map behind it.
    const ShoreMap& map = _planner.Shores();
    const auto distancesAt = [&](Vector2 point) {
        // Turns a world point into its share of the area and that into a cell. The area is read
        // anew at each call because new shores may change it.
        const Vector2Int cell =
            (point - map.Area().position) / map.Area().size * Vector2(map.Size());
        return map.Distances()[cell.y * map.Size().x + cell.x];
    };

    const Ref<Shore> island = Node::Create("Island")->AddComponent<Shore>();
    island->GetNode()->SetPosition({100, 0, 0});
    island->AddBeach({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
    island->AddObstacle({8, 7}, 0.01f);
    PlanFrames();
    // Shapes are relative to their node, so the beach's nearest corner is at (105, 5): 3 and 4
    // away, hence 5. The obstacle is at (108, 7), 2 away.
    EXPECT_NEAR(distancesAt({108, 9}).x, 5, 0.15f);
    EXPECT_NEAR(distancesAt({108, 9}).y, 2, 0.15f);

    const std::uint32_t version = map.Version();
    const Ref<Shore> hull = Node::Create("Hull")->AddComponent<Shore>();
    hull->AddObstacle({108, 9}, 1);
    // The hull moves in each of these frames and ends at 0, where its obstacle covers the point
    // measured above.
    for (int frame = 10; frame >= 0; --frame) {
        hull->GetNode()->SetPosition({frame, 0, 0});
        PlanFrames();
    }
    EXPECT_EQ(map.Version(), version);

    PlanFrames(5);
    // Exactly one more version: the map is rebuilt once after the rest, not once a frame.
    EXPECT_EQ(map.Version(), version + 1);
    EXPECT_EQ(distancesAt({108, 9}).y, 0);
}

} // namespace

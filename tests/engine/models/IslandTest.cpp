/*
 * Builds islands from scene text and probes them from outside, by the vertices of their meshes and
 * by rays against the Ground and Obstacle layers. In the shared scene Home ends near x 110 and
 * Next, hidden at first, begins near 114; the footbridge that comes with Next spans 109 to 115.
 * Showing or hiding Next therefore changes what the rays meet at Home's rim.
 */
#include "engine/models/terrain/Island.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shore.h"
#include "engine/physics/Physics.h"
#include "support/AppTest.h"

namespace engine {
namespace {

/// Two islands side by side. The second is still hidden, and brings the bridge with it.
constexpr const char* twoIslands = R"(
- name: Home
  at: [100, 0, 0]
  components:
    Island:
      outline: rounded 20 20 3
      groves: [{at: [0, 0], radius: 12, count: 200}]
      shapes: ["road -8,5 8,5"]
- {name: Hut, at: [96, 0, -4], yaw: 45, active: false, components: {Model: buildings/house}}
- name: Next
  at: [124, 0, 0]
  active: false
  components:
    Island: {outline: rounded 20 20 3, shapes: ["footbridge -15,0 -9,0"]}
)";

class IslandTest : public testing_support::AppTest {
protected:
    static std::vector<Vector3> VerticesOf(std::string_view path) {
        std::vector<Vector3> vertices;
        for (const Ref<MeshRenderer>& chunk : NodeAt(path)->FindAllInChildren<MeshRenderer>()) {
            const std::vector<Vector3>& positions = chunk->mesh->Data().positions;
            vertices.insert(vertices.end(), positions.begin(), positions.end());
        }
        return vertices;
    }

    // The ray starts at height 1 and is 1.1 long, so ground lower than -0.1 is not found.
    static bool HasGround(float x, float z) {
        return Physics::Raycast({{x, 1, z}, -axis::up}, 1.1f, LayerMask::Of({"Ground"}))
            .has_value();
    }

    static bool IsBarred(Vector2 from, Vector2 to) {
        const Ray ray{outline::OnGround(from, 0.5f), outline::OnGround(Normalized(to - from))};
        return Physics::Raycast(ray, glm::distance(from, to), LayerMask::Of({"Obstacle"}))
            .has_value();
    }
};

TEST_F(IslandTest, NothingGrowsOnARoadOrWhereAHiddenBuildingWillStand) {
    StartScene(twoIslands);

    int elsewhere = 0;
    for (const Vector3& vertex : VerticesOf("Home")) {
        if (vertex.y < 0.08f || vertex.y > 0.5f) {
            continue;
        }
        // Vertices are relative to Home, so these are the road's own coordinates, with 1.3 to
        // either side of its middle line.
        ASSERT_FALSE(std::abs(vertex.x) < 8 && std::abs(vertex.z - 5) < 1.3f);
        // The hidden Hut is at 96, -4 and Home at 100, 0, which makes it -4, -4 here.
        ASSERT_GT(glm::distance(outline::FromAbove(vertex), {-4, -4}), 1.4f);
        ++elsewhere;
    }
    // Without this the test would also pass on a bare island.
    EXPECT_GT(elsewhere, 1000);
}

TEST_F(IslandTest, ItIsTheSameEveryTime) {
    StartScene(twoIslands);
    const std::vector<Vector3> first = VerticesOf("Home");

    Restart();
    EXPECT_TRUE(first == VerticesOf("Home"));
}

TEST_F(IslandTest, TheRimOpensOnlyWhileTheBridgeIsThere) {
    StartScene(twoIslands);
    EXPECT_TRUE(HasGround(109, 0));
    EXPECT_FALSE(HasGround(112, 0));
    EXPECT_TRUE(IsBarred({109, 0}, {115, 0}));

    NodeAt("Next")->SetActive(true);
    EXPECT_TRUE(HasGround(112, 0));
    EXPECT_FALSE(IsBarred({109, 0}, {115, 0}));
    // The bridge is closed along its side, and the rim next to it stays closed too.
    EXPECT_TRUE(IsBarred({112, 0}, {112, 3}));
    EXPECT_TRUE(IsBarred({109.6f, 2}, {112, 2}));

    NodeAt("Next")->SetActive(false);
    EXPECT_TRUE(IsBarred({109, 0}, {115, 0}));
}

TEST_F(IslandTest, SceneryMergesModelsThatHavePartsAndBones) {
    Provide("models/lamp.yaml", "shapes: [bone Top at 0 1 0, {on Top: [block red 1 1 1 bevel 0]}]");
    StartScene("[{name: Row, components: {Scenery: [use lamp scale 2 repeat 2 5 0 0, use lamp]}}]");

    // The box starts as a point inside the expected one, so the start cannot stretch the result.
    Bounds bounds{{0, 1, 0}, {}};
    for (const Vector3& vertex : VerticesOf("Row")) {
        bounds.Encapsulate(vertex);
    }
    // On its bone the block is 0.5 to 1.5 high. Scale 2 makes that 1 to 3, and the repeat at x 5
    // reaches 6; the unscaled lamp gives the lowest 0.5.
    EXPECT_TRUE(Approximately(bounds.Min(), {-1, 0.5f, -1}));
    EXPECT_TRUE(Approximately(bounds.Max(), {6, 3, 1}));
}

TEST_F(IslandTest, TheWaterlineLiesOutsideTheGrass) {
    StartScene(twoIslands);

    ASSERT_EQ(At<Shore>("Home")->Beaches().size(), 1U);
    for (const Vector2& point : At<Island>("Home")->Edge()) {
        // Depth is positive inside a figure, so the grass edge has to lie more than 0.2 within the
        // beach outline.
        EXPECT_GT(outline::Depth(At<Shore>("Home")->Beaches().front(), point), 0.2f);
    }
}

} // namespace
} // namespace engine

/*
 * Checks how a dent is dug into a plane of sand and how a wall is placed around it. The fixture
 * keeps the vertices at rest, and each test calls Deform with a point, a wall template, a radius
 * and a strength, then compares the vertices or inspects the walls found below the sand.
 */
#include "effects/digging/PlaneDeformer.h"
#include "support/AppTest.h"

namespace effects {
namespace {

/// Sand six units square, with a vertex every quarter of a unit, dug downwards.
class DiggingTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        StartScene(R"(
- name: Sand
  layer: Ground
  components:
    MeshRenderer: {mesh: {type: PrimitiveMesh, shape: Grid, size: 6}}
    BoxCollider: {size: [6, 0.4, 6], center: [0, -0.2, 0]}
    PlaneDeformer: {meshFilter: ., planeBounds: ., deformAnchor: Down}
  children: [{name: Down, turn: [90, 0, 0]}]
)");
        sand = At<PlaneDeformer>("Sand");
        // A copy, so it stays the state at rest while Deform changes the mesh.
        rest = Vertices();
    }

    std::vector<Vector3> Vertices() const { return sand->meshFilter->mesh->Data().positions; }

    std::vector<Ref<DeformFiller>> Walls() const {
        // Inactive ones are included, so a hidden wall would be counted too.
        return sand->FindAllInChildren<DeformFiller>(Search::IncludeInactive);
    }

    Ref<PlaneDeformer> sand;
    std::vector<Vector3> rest;
};

TEST_F(DiggingTest, OnlyTheVerticesWithinTheRadiusSinkByTheStrength) {
    const Vector3 point{0.1f, 0, 0.1f};
    sand->Deform(point, DeformFiller::Template(), 0.3f, 0.4f);

    const std::vector<Vector3> dug = Vertices();
    int sunk = 0;
    for (std::size_t vertex = 0; vertex < rest.size(); ++vertex) {
        // The vertices at 0 and 0.25 on both axes lie 0.14 to 0.21 from the point. The next ones
        // are 0.36 away, which leaves four.
        const bool isNear = glm::distance(rest[vertex], point) < 0.3f;
        const Vector3 expected = rest[vertex] - (isNear ? Vector3(0, 0.4f, 0) : Vector3());
        ASSERT_LT(glm::distance(dug[vertex], expected), 0.0001f) << vertex;
        sunk += isNear ? 1 : 0;
    }
    EXPECT_EQ(sunk, 4);

    ASSERT_EQ(Walls().size(), 1U);
    // The wall takes the radius as its scale and sits half of it, 0.15, below the point.
    EXPECT_LT(glm::distance(Walls().front()->Position(), point - Vector3(0, 0.15f, 0)), 0.0001f);
    EXPECT_NEAR(Walls().front()->GetNode()->LocalScale().x, 0.3f, 0.0001f);
}

TEST_F(DiggingTest, ADentBetweenTheVerticesMovesNothingAndPlacesNoWall) {
    // The point is in the middle of a cell, about 0.177 from the nearest vertices and so beyond
    // the radius of 0.1.
    sand->Deform({0.125f, 0, 0.125f}, DeformFiller::Template(), 0.1f, 0.4f);
    EXPECT_EQ(Vertices(), rest);
    EXPECT_TRUE(Walls().empty());
}

TEST_F(DiggingTest, WithoutAWallTemplateTheSandIsStillDug) {
    sand->Deform({}, {}, 0.3f, 0.4f);
    EXPECT_NE(Vertices(), rest);
    EXPECT_TRUE(Walls().empty());

    // A template that has no DeformFiller counts as none.
    sand->Deform({1, 0, 1}, Node::Create("Not a wall"), 0.3f, 0.4f);
    EXPECT_TRUE(Walls().empty());
}

TEST_F(DiggingTest, AWallAtTheCornerLosesThePiecesBeyondTheSand) {
    // The sand ends at 3 on both axes, so a radius of 0.7 around 2.9 reaches past two edges.
    sand->Deform({2.9f, 0, 2.9f}, DeformFiller::Template(), 0.7f, 0.4f);
    ASSERT_EQ(Walls().size(), 1U);

    const std::vector<Ref<Node>>& pieces = Walls().front()->fillerSegments;
    const auto standing =
        std::ranges::count_if(pieces, [](const Ref<Node>& piece) { return piece->IsActive(); });
    EXPECT_EQ(pieces.size(), 12U);
    EXPECT_EQ(standing, 4);
    for (const Ref<Node>& piece : pieces) {
        // Pieces over the edge are switched off but stay in the list, which is why its size is
        // still 12.
        const bool isOnSand = piece->Position().x < 3 && piece->Position().z < 3;
        EXPECT_EQ(piece->IsActive(), isOnSand);
    }
}

} // namespace
} // namespace effects

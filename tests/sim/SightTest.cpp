#include "sim/Sight.h"

#include "engine/graphics/PrimitiveMesh.h"
#include "engine/graphics/Screen.h"
#include "support/AppTest.h"

namespace {

using namespace engine;

/// A camera looks straight down on 20 by 20 units of black, with +z up the picture.
class SightTest : public testing_support::AppTest {
protected:
    SightTest() {
        StartScene(R"(
- name: Camera
  at: [0, 20, 0]
  turn: [90, 0, 0]
  components:
    Camera: {orthographic: true, orthographicSize: 10, backgroundColor: "#000000"}
)");
        Screen::Set({200, 200});
    }

    static Ref<Node> AddFloor(Vector3 position, float side, Color color) {
        const Ref<Node> node = Node::Create("Floor");
        node->SetPosition(position);
        node->SetLocalScale(side);

        const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
        renderer->mesh = PrimitiveMesh::Shared(PrimitiveMesh::Shape::Floor);
        renderer->color = color;
        renderer->SetSharedMaterial(Material::Create(Shader::Unlit));
        return node;
    }
};

// The left half of the figure stands before ground of its own colour, the right half before blue;
// a red square hides an eighth of the right half. Where the figure looks like its ground, nothing
// could tell whether it is covered, so only the right half counts.
TEST_F(SightTest, CountsOnlyWhereTheFigureStandsOutFromWhatIsBehindIt) {
    const Color green{0, 1, 0};
    AddFloor({-5, -1, 0}, 10, green);
    AddFloor({5, -1, 0}, 10, {0, 0, 1});
    const Ref<Node> figure = AddFloor({}, 8, green);
    AddFloor({3, 1, 0}, 2, {1, 0, 0});

    const sim::Sighting sighting = sim::LookAt(*figure, nullptr);
    EXPECT_NEAR(sighting.alike, sighting.pixels / 2, sighting.pixels / 20);
    EXPECT_NEAR(sighting.CoveredShare(), 0.125, 0.02);
}

} // namespace

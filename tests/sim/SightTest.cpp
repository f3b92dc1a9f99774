#include "sim/Sight.h"

#include "engine/graphics/MeshSilhouette.h"
#include "support/TopDownTest.h"

namespace {

using namespace engine;

using SightTest = testing_support::TopDownTest;

struct Cover {
    const char* what;
    Color color;
    float x;        ///< The figure's left half stands before green ground, its right before blue.
    bool isBlended; ///< Drawn after what is opaque, such as a bubble in the world.
    float showThrough; ///< With a silhouette of 0.7 that shows through this much; 0 for none.
    double covered;
};

// A green figure of 8 by 8 units, and a square of 2 by 2 over it: a sixteenth of it is covered
// unless it shows through, whatever the colours of the cover and of the ground behind it.
TEST_F(SightTest, CountsWhatCoversTheFigureWhateverItsColour) {
    const Color green{0, 1, 0};
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    AddFloor({-5, -1, 0}, 10, green);
    AddFloor({5, -1, 0}, 10, blue);
    const Ref<Node> figure = AddFloor({}, 8, green)->GetNode();

    const std::array<Cover, 10> covers{{
        {"red before blue ground", red, 3, false, 0, 1.0 / 16},
        {"of its own colour before blue ground", green, 3, false, 0, 1.0 / 16},
        {"red before ground of its colour", red, -3, false, 0, 1.0 / 16},
        {"of its own colour before ground of its colour", green, -3, false, 0, 1.0 / 16},
        {"blended, with nothing to show through it", blue, 3, true, 0, 1.0 / 16},
        {"blended, shown through at half", blue, 3, true, 0.5f, 0},
        {"blended, shown through whole", blue, 3, true, 1, 0},
        {"of its own colour, shown through as a silhouette", green, 3, false, 0.5f, 0},
        {"opaque, shown through as a silhouette lighter than the show-through", red, 3, false, 1,
         0},
        {"none", green, 30, false, 0, 0},
    }};
    for (const Cover& cover : covers) {
        const Ref<Node> square =
            AddFloor({cover.x, 1, 0}, 2, cover.color,
                     cover.isBlended ? Material::DefaultUnlit() : Material::Create(Shader::Unlit))
                ->GetNode();
        Ref<MeshSilhouette> silhouette;
        if (cover.showThrough > 0) {
            silhouette = figure->AddComponent<MeshSilhouette>();
            silhouette->color = Color::white.WithAlpha(0.7f);
            silhouette->showThrough = cover.showThrough;
        }

        const sim::Sighting sighting = sim::LookAt(*figure);
        EXPECT_GT(sighting.figure, 6000) << cover.what;
        EXPECT_NEAR(sighting.CoveredShare(), cover.covered, 0.005) << cover.what;

        DestroyNow(square);
        if (silhouette) {
            DestroyNow(silhouette);
        }
    }
}

// Its load before it, as on his back when he walks away from the camera, counts like any other
// cover: he shows through it, unless the load has a silhouette too, over whose meshes none shows.
TEST_F(SightTest, CountsTheFigureCoveredByItsLoadUnlessItShowsThroughIt) {
    const Ref<Node> figure = AddFloor({}, 8, {0, 1, 0})->GetNode();
    const Ref<Node> load = AddFloor({0, 1, 0}, 4, {0.6f, 0.3f, 0.1f})->GetNode();
    const auto silhouette = figure->AddComponent<MeshSilhouette>();
    silhouette->color = Color::white.WithAlpha(0.7f);
    silhouette->showThrough = 0.5f;
    EXPECT_NEAR(sim::LookAt(*figure).CoveredShare(), 0, 0.005);

    load->AddComponent<MeshSilhouette>()->color = Color::white.WithAlpha(0.7f);
    EXPECT_NEAR(sim::LookAt(*figure).CoveredShare(), 0.25, 0.005);
}

} // namespace

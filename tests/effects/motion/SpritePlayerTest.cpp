/*
 * Runs small scenes frame by frame and reads back what a sprite player did to its renderer and its
 * node. The first test counts how often the shown sprite changes over a span of frames; the second
 * compares the node's forward direction with the level direction to the camera.
 */
#include "effects/motion/SpritePlayer.h"

#include "support/AppTest.h"

namespace effects {
namespace {

using SpritePlayerTest = testing_support::AppTest;

TEST_F(SpritePlayerTest, TurnsPagesAtItsRateAndEndsWithoutARateOrPages) {
    StartScene(R"(
- name: Book
  components:
    SpriteRenderer:
    SpritePlayer: {loop: true, render: ., fps: 4, sprites: [icons/heart, icons/star]}
- {name: Blank, components: {SpriteRenderer: , SpritePlayer: {loop: true, render: .}}}
)");
    const auto book = At<SpritePlayer>("Book");
    const auto turnsWithin = [&](int frames) {
        // A turn is a change of sprite across one step, so two turns within a frame would count as
        // one.
        int turns = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Ref<Sprite> before = book->render->sprite;
            Step();
            turns += book->render->sprite != before ? 1 : 0;
        }
        return turns;
    };

    RunFor(1.1f);
    // 120 frames are two seconds, so at 4 fps eight pages turn; one more or less may fall on the
    // edge of the span.
    EXPECT_NEAR(turnsWithin(120), 8, 1);

    book->fps = 0;
    EXPECT_EQ(turnsWithin(60), 0);
}

TEST_F(SpritePlayerTest, TurnsUprightToTheCameraOnlyWhenTheCameraMoves) {
    StartScene(R"(
- {name: Camera, at: [0, 5, -10], components: {Camera: , CameraHandler: {mainCamera: .}}}
- {name: Sign, at: [4, 0, 0], components: {SpriteRenderer: , SpritePlayer: {render: .}}}
)");
    const Ref<Node> sign = NodeAt("Sign");
    const Ref<Node> camera = NodeAt("Camera");
    Step();
    const Vector3 towardCamera = Horizontal(camera->Position() - sign->Position());
    EXPECT_LT(glm::distance(sign->Forward(), Normalized(towardCamera)), 0.001f);
    EXPECT_NEAR(sign->Forward().y, 0, 0.001f);

    // Facing the camera from here would need (4, 0, -10), but the old (-4, 0, -10) must remain.
    sign->SetPosition({-4, 0, 0});
    Step(2);
    EXPECT_LT(glm::distance(sign->Forward(), Normalized(towardCamera)), 0.001f)
        << "the sign moved, but the camera did not";

    // From here the direction is (4, 0, 10), so the sign has to swing round in the one step that
    // follows.
    camera->SetPosition({0, 5, 10});
    Step();
    EXPECT_LT(glm::distance(sign->Forward(),
                            Normalized(Horizontal(camera->Position() - sign->Position()))),
              0.001f);
}

} // namespace
} // namespace effects

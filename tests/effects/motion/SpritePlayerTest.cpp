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
        int turns = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Ref<Sprite> before = book->render->sprite;
            Step();
            turns += book->render->sprite != before ? 1 : 0;
        }
        return turns;
    };

    RunFor(1.1f);
    EXPECT_NEAR(turnsWithin(120), 8, 1);

    book->fps = 0;
    EXPECT_EQ(turnsWithin(60), 0);
}

} // namespace
} // namespace effects

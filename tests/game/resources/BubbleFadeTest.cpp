#include "engine/ui/FadeGroup.h"
#include "fixtures/StageTest.h"

namespace testing_support {
namespace {

using namespace game;
using Bubbles = StageTest;

TEST_F(Bubbles, APriceFadesWhileThePlayerIsUnderOrBehindItOnTheScreen) {
    StartStage(R"(
- name: Pad
  template: economy/intake
  components:
    ResourcesCollector:
      requirments: [{resourcesDataType: resources/Plank, reqiredCount: 10}])");
    const Ref<FadeGroup> price = At<FadeGroup>("$Pad/Price");

    // The bubble stands 0.65 behind the middle of the pad, and the camera looks from the front.
    const std::array<std::pair<Vector3, float>, 4> expected{{
        {{5, 0, 5}, 1},
        {{0.35f, 0, 0}, 0.6f},
        {{0.35f, 0, -2}, 0.6f},
        {{-5, 0, 5}, 1},
    }};
    for (const auto& [place, alpha] : expected) {
        PutPlayerAt(place);
        RunFor(2);
        EXPECT_FLOAT_EQ(price->alpha, alpha) << "with the player at " << place.x << ", " << place.z;
    }
}

} // namespace
} // namespace testing_support

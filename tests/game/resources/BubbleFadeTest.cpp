#include "engine/ui/FadeGroup.h"
#include "engine/ui/UiImage.h"
#include "fixtures/StageTest.h"

namespace testing_support {
namespace {

using namespace game;
class Bubbles : public StageTest {
protected:
    /// A pad that asks for ten planks, at the middle of a bare island.
    void StartPlankPad() {
        StartStage(R"(
- name: Pad
  template: economy/intake
  components:
    ResourcesCollector:
      requirments: [{resourcesDataType: resources/Plank, reqiredCount: 10}])");
    }
};

TEST_F(Bubbles, APriceFadesWhileThePlayerIsUnderOrBehindItOnTheScreen) {
    StartPlankPad();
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

// While a bubble covers the builder, its panel and its tail give way to him, so that he is seen
// whole under what it says; elsewhere they are plain, since a backdrop costs a draw call.
TEST_F(Bubbles, APanelGivesWayToThePlayerOnlyWhileItCoversHim) {
    StartPlankPad();
    const std::array panels{At<UiImage>("$Pad/Price/Bubble"),
                            At<UiImage>("$Pad/Price/Bubble/Tail")};

    for (const auto& [place, isCovered] :
         {std::pair(Vector3(5, 0, 5), false), std::pair(Vector3(0.35f, 0, 0), true),
          std::pair(Vector3(-5, 0, 5), false)}) {
        PutPlayerAt(place);
        RunFor(0.5f);
        for (const Ref<UiImage>& panel : panels) {
            EXPECT_EQ(panel->isBackdrop, isCovered)
                << panel->GetNode()->Path() << " with the player at " << place.x << ", " << place.z;
        }
    }
}

} // namespace
} // namespace testing_support

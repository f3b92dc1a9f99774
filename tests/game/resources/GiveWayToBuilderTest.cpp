#include "engine/ui/FadeGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "fixtures/StageTest.h"

#include <span>

namespace testing_support {
namespace {

using namespace game;
class Bubbles : public StageTest {
protected:
    /// Puts the player at each place, and expects these images to be backdrops exactly where he is
    /// covered; and this label, if any, never.
    void ExpectGivingWay(std::span<const Ref<UiImage>> images,
                         std::initializer_list<std::pair<Vector3, bool>> places,
                         const Ref<TextLabel>& words = nullptr) {
        for (const auto& [place, isCovered] : places) {
            PutPlayerAt(place);
            RunFor(0.5f);
            for (const Ref<UiImage>& image : images) {
                EXPECT_EQ(image->isBackdrop, isCovered)
                    << image->GetNode()->Path() << " with the player at " << place.x << ", "
                    << place.z;
            }
            if (words) {
                EXPECT_FALSE(words->isBackdrop)
                    << "with the player at " << place.x << ", " << place.z;
            }
        }
    }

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

    ExpectGivingWay(
        panels,
        {{Vector3(5, 0, 5), false}, {Vector3(0.35f, 0, 0), true}, {Vector3(-5, 0, 5), false}});
}

// A button in the world, such as an offer's on the ground, gives way to the builder the same way:
// its face and icons while they cover him, its words never.
TEST_F(Bubbles, AButtonInTheWorldGivesWayToThePlayerOnlyWhileItCoversHim) {
    StartStage(R"(
- {name: Plaque, template: ui/world_canvas, at: [0, 1, 0]}
- name: Button
  under: Plaque
  template: ui/reward_button
  components:
    RectTransform: {size: [100, 72]})");
    const std::array images{At<UiImage>("$Plaque/Button"),
                            At<UiImage>("$Plaque/Button/Offer/Icon")};
    const Ref<TextLabel> amount = At<TextLabel>("$Plaque/Button/Offer/Amount");

    ExpectGivingWay(
        images, {{Vector3(5, 0, 5), false}, {Vector3(0, 0, 0), true}, {Vector3(-5, 0, 5), false}},
        amount);
}

} // namespace
} // namespace testing_support

#include "game/resources/GiveWayToBuilder.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "fixtures/StageTest.h"
#include "framework/counters/UIEffects.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/UIPopups.h"
#include "game/characters/player/BuilderOnScreen.h"

#include <span>

namespace testing_support {
namespace {

using namespace game;

const Vector3 farFront(5, 0, 5);
const Vector3 farBack(-5, 0, 5);

class GivingWay : public StageTest {
protected:
    /// Puts the player at each place, and expects these graphics to give way exactly where he is
    /// covered; and these, if any, never.
    void ExpectGivingWay(std::span<const Ref<Graphic>> graphics,
                         std::initializer_list<std::pair<Vector3, bool>> places,
                         std::span<const Ref<Graphic>> others = {}) {
        for (const auto& [place, isCovered] : places) {
            PutPlayerAt(place);
            RunFor(0.5f);
            for (const Ref<Graphic>& graphic : graphics) {
                EXPECT_EQ(graphic->IsBackdrop(), isCovered)
                    << graphic->GetNode()->Path() << " with the player at " << place.x << ", "
                    << place.z;
            }
            for (const Ref<Graphic>& graphic : others) {
                EXPECT_FALSE(graphic->IsBackdrop())
                    << graphic->GetNode()->Path() << " with the player at " << place.x << ", "
                    << place.z;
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

    /// A button on a canvas in the world, in front of the player at the middle of the island.
    void StartButtonPlaque() {
        StartStage(R"(
- {name: Plaque, template: ui/world_canvas, at: [0, 1, 0]}
- name: Button
  under: Plaque
  template: ui/reward_button
  components:
    RectTransform: {size: [100, 72]})");
    }
};

TEST_F(GivingWay, APriceFadesWhileThePlayerIsUnderOrBehindItOnTheScreen) {
    StartPlankPad();
    const Ref<FadeGroup> price = At<FadeGroup>("$Pad/Price");

    // The bubble stands 0.65 behind the middle of the pad, and the camera looks from the front.
    const std::array<std::pair<Vector3, float>, 4> expected{{
        {farFront, 1},
        {{0.35f, 0, 0}, 0.6f},
        {{0.35f, 0, -2}, 0.6f},
        {farBack, 1},
    }};
    for (const auto& [place, alpha] : expected) {
        PutPlayerAt(place);
        RunFor(2);
        EXPECT_FLOAT_EQ(price->alpha, alpha) << "with the player at " << place.x << ", " << place.z;
    }
}

// While a bubble covers the builder, its panel and its tail give way to him, so that he is seen
// whole under what it says; elsewhere they are plain, since a backdrop costs a draw call.
TEST_F(GivingWay, APanelGivesWayToThePlayerOnlyWhileItCoversHim) {
    StartPlankPad();
    const std::array<Ref<Graphic>, 2> panels{At<UiImage>("$Pad/Price/Bubble"),
                                             At<UiImage>("$Pad/Price/Bubble/Tail")};

    ExpectGivingWay(panels, {{farFront, false}, {Vector3(0.35f, 0, 0), true}, {farBack, false}});
}

// What a bubble says gives way to the builder where it lies over him, so that no count hides his
// head, and stays readable where he is not: the count and its icon over him, a row beside him not.
TEST_F(GivingWay, ABubblesWordsGiveWayOnlyWhereTheyLieOverThePlayer) {
    StartPlankPad();
    const Ref<Node> row = NodeAt("$Pad/Price/Bubble/Row_1");
    const std::array<Ref<Graphic>, 2> words{row->FindInChildren<TextLabel>(),
                                            row->FindInChildren<UiImage>()};
    ASSERT_TRUE(words[0] && words[1]);

    PutPlayerAt(Vector3(0.35f, 0, 0));
    RunFor(0.5f);
    ASSERT_TRUE(BuilderOnScreen::IsCoveredBy(*words[0]->GetRect())) << "the fixture's count";
    ExpectGivingWay(words, {{farFront, false}, {Vector3(0.35f, 0, 0), true}, {farBack, false}});
}

// A button in the world, such as an offer's on the ground, gives way to the builder the same way:
// its face, icons and words while they cover him.
TEST_F(GivingWay, AButtonInTheWorldGivesWayToThePlayerOnlyWhileItCoversHim) {
    StartButtonPlaque();
    const std::array<Ref<Graphic>, 3> graphics{At<UiImage>("$Plaque/Button"),
                                               At<UiImage>("$Plaque/Button/Offer/Icon"),
                                               At<TextLabel>("$Plaque/Button/Offer/Amount")};

    ExpectGivingWay(graphics, {{farFront, false}, {Vector3(0, 0, 0), true}, {farBack, false}});
}

// The canvas knows its images as they come and go: one put under it after it was made, or shown
// after it was hidden, gives way; one taken out of it is left alone; a bubble's own images go with
// the bubble, not with the canvas that holds it.
TEST_F(GivingWay, TheImagesThatGiveWayFollowTheCanvasAsItChanges) {
    StartButtonPlaque();
    const Ref<GiveWayToBuilder> plaque = At<GiveWayToBuilder>("$Plaque");
    const Ref<UiImage> face = At<UiImage>("$Plaque/Button");
    const auto kept = [&](const Ref<Graphic>& graphic) {
        return std::ranges::find(plaque->Graphics(), graphic) != plaque->Graphics().end();
    };
    ASSERT_TRUE(kept(face));
    ASSERT_TRUE(kept(At<UiImage>("$Plaque/Button/Offer/Icon")));

    const Ref<Node> late = Instantiate(LoadTemplate("ui/reward_button"), NodeAt("$Plaque"));
    const Ref<Graphic> lateFace = late->Find<UiImage>();
    EXPECT_TRUE(kept(lateFace)) << "put under the canvas after it was made";
    ExpectGivingWay(std::array{lateFace}, {{Vector3(0, 0, 0), true}});

    face->GetNode()->SetActive(false);
    EXPECT_FALSE(kept(face)) << "hidden";
    EXPECT_FALSE(face->IsBackdrop()) << "hidden while it gave way";
    face->GetNode()->SetActive(true);
    EXPECT_TRUE(kept(face)) << "shown again";

    late->SetParent(nullptr);
    EXPECT_FALSE(kept(lateFace)) << "taken out of the canvas";
    RunFor(0.5f);
    EXPECT_FALSE(lateFace->IsBackdrop()) << "taken out of the canvas";

    StartPlankPad();
    const Ref<GiveWayToBuilder> price = At<GiveWayToBuilder>("$Pad/Price");
    EXPECT_TRUE(price->everyGraphic);
    EXPECT_TRUE(price->Graphics().empty()) << "the bubble's panels, icons and words go with it";
}

// An image that content makes a backdrop for good stays one when the builder has gone: giving way
// for a while is state of its own, not the authored field.
TEST_F(GivingWay, AnAuthoredBackdropStaysOneAfterGivingWay) {
    StartButtonPlaque();
    const Ref<Graphic> face = At<UiImage>("$Plaque/Button");
    face->isBackdrop = true;

    ExpectGivingWay(std::array{face}, {{Vector3(0, 0, 0), true}, {farFront, true}});
    EXPECT_FALSE(face->IsGivingWay());
}

// On the screen, a count toast and a flying icon over his head are drawn faint while they lie over
// him, as the heart's thanks and a reward's crystal are, and plain elsewhere.
TEST_F(GivingWay, AToastAndAFlyingIconOverThePlayerGiveWayToHim) {
    StartStage("");
    PutPlayerAt(Vector3(0, 0, 0));
    RunFor(0.5f);
    const std::array<std::pair<Vector3, bool>, 2> places{{
        {Vector3(0, 1.2f, 0), true},
        {farFront, false},
    }};
    for (const auto& [place, isOverHim] : places) {
        const Ref<Popup> toast = UIManager::GetModule<UIPopups>()
                                     ->ProceedPopup<CountIconPopup>(1, Vector2(1))
                                     .SetCountValue(3, true)
                                     .SetPositionData(PopupSpace::CanvasSpace, place, nullptr)
                                     .popup;
        const Ref<UIEffects> effects = UIManager::GetModule<UIEffects>();
        const Vector2 point = Utilities::SwitchToRectTransform(
            toast->rectTransform, At<RectTransform>("$UIEffects/Icon"));
        effects->FlyObject(point, point, 1, nullptr);
        RunFor(0.2f);

        const auto& countToast = *toast.As<CountIconPopup>();
        std::vector<Ref<Graphic>> graphics{countToast.text(), countToast.image()};
        for (const Ref<UiImage>& icon : NodeAt("$UIEffects")->FindAllInChildren<UiImage>()) {
            graphics.emplace_back(icon);
        }
        ASSERT_EQ(graphics.size(), 3U) << "the toast's words and icon, and one flying icon";
        for (const Ref<Graphic>& graphic : graphics) {
            EXPECT_EQ(graphic->IsGivingWay(), isOverHim)
                << graphic->GetNode()->Path() << " over " << place.x << ", " << place.z;
        }
        RunFor(1.5f);
    }
}

// However many canvases stand near him, his rectangles on the screen are worked out once a frame.
TEST_F(GivingWay, HisPlaceOnTheScreenIsWorkedOutOnceAFrame) {
    StartStage(R"(
- {name: Plaque1, template: ui/world_canvas, at: [0, 1, 0]}
- {name: Plaque2, template: ui/world_canvas, at: [1, 1, 0]}
- {name: Plaque3, template: ui/world_canvas, at: [0, 1, 1]}
- {name: Pad, template: economy/intake, at: [-1, 0, 0]})");
    PutPlayerAt(Vector3(0, 0, 0));
    Step(2);

    const std::int64_t before = BuilderOnScreen::Measurements();
    Step(10);
    EXPECT_EQ(BuilderOnScreen::Measurements() - before, 10);
}

} // namespace
} // namespace testing_support

/*
 * Drives hint screens of a gallery scene by direct calls and checks what they show, where they
 * rest and which clock they follow. The constructor loads the scene, switches off the tour and
 * lets a second pass before a test body begins. Each test then fetches its screen through
 * UIManager and advances the frames itself.
 */
#include "fixtures/GameTest.h"
#include "framework/screens/UIManager.h"
#include "game/tutorials/screens/ClickHandTutor.h"
#include "game/tutorials/screens/FingerPathTutor.h"
#include "game/tutorials/screens/InfinityTutor.h"
#include "game/tutorials/screens/SwipeTutor.h"

namespace testing_support {
namespace {

using namespace game;

/// The hints of the screens gallery, which no tutorial uses.
class Hints : public GameTest {
protected:
    Hints() {
        Start("gallery/screens");
        // Left to the test's own calls, with no hint of the tour in the way.
        NodeAt("$Tour")->SetActive(false);
        RunFor(1);
    }

    template <class Screen>
    static Ref<Screen> Hint() {
        return UIManager::GetModule<Screen>();
    }
};

TEST_F(Hints, AFingerPathNeedsPointsAndTurnsThemIntoCanvasPoints) {
    std::vector<Vector3> none;
    Hint<FingerPathTutor>()->ShowFingerPath(none, {}, {});
    EXPECT_FALSE(Hint<FingerPathTutor>()->IsShown());

    std::vector<Vector3> way{{3, 0, -1}, {0, 0, -4}};
    Hint<FingerPathTutor>()->ShowFingerPath(way, {}, {});
    EXPECT_TRUE(Hint<FingerPathTutor>()->IsShown());
    // The path is rewritten in the caller's own vector: (3, 0, -1) comes back with z 0, and the
    // next check rules out a result that only dropped the z.
    EXPECT_EQ(way[0].z, 0);
    EXPECT_NE(way[0], Vector3(3, 0, 0));
    EXPECT_NE(way[0], way[1]);
}

TEST_F(Hints, TheFigureOfEightComesBackToItsRestAndASwipeKeepsItsText) {
    const Ref<InfinityTutor> infinity = Hint<InfinityTutor>();
    const Ref<RectTransform> cursor =
        NodeAt("World/Screens/Hints/InfinityTutor/Hand")->Find<RectTransform>();
    infinity->InfinityCursor();
    RunFor(0.6);
    EXPECT_NE(cursor->AnchoredPosition(), Vector2(52.2f, -56.5f));
    infinity->Hide();
    RunFor(0.5);
    EXPECT_FALSE(infinity->IsShown());
    // Compared exactly, so hiding has to put the cursor back on its rest and not just stop it
    // nearby.
    EXPECT_EQ(cursor->AnchoredPosition(), Vector2(52.2f, -56.5f));

    const Ref<TextLabel> text =
        NodeAt("World/Screens/Hints/SwipeTutor/Group/Text")->Find<TextLabel>();
    Hint<SwipeTutor>()->SwipeOneDirection(true, "Swipe");
    // An empty text leaves the label of the call before it.
    Hint<SwipeTutor>()->SwipeOneDirection(true, "");
    EXPECT_EQ(text->Text(), "Swipe");
}

TEST_F(Hints, TheHandTapsOnWhileTheGameIsPausedButHidesOnlyOnGameTime) {
    const Ref<ClickHandTutor> hand = Hint<ClickHandTutor>();
    const Ref<Node> finger = NodeAt("World/Screens/ClickHandTutor/Group/Finger");
    hand->ClickAnimatation({0, 0});
    Time::SetScale(0);

    std::set<float> sizes;
    // Counts distinct sizes over 120 frames; a finger frozen by the zero time scale would give
    // just one.
    for (int frame = 0; frame < 60; ++frame) {
        Step(2);
        sizes.insert(finger->LocalScale().x);
    }
    EXPECT_GT(sizes.size(), 10U);

    hand->Hide();
    RunFor(1);
    EXPECT_TRUE(hand->IsShown());
    Time::SetScale(1);
    RunFor(0.5);
    EXPECT_FALSE(hand->IsShown());
}

} // namespace
} // namespace testing_support

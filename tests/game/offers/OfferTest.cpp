/*
 * Plays the offers gallery with simulated touches and checks what each offer gives, takes back or
 * refuses. Begin has to run first in a test: it writes the remote sheet and the stage list, starts
 * the game and waits for the player, whom the other helpers reach. A test then puts the player on
 * an offer, taps the popup that opens, and either closes the advert early or lets it run for
 * advertSeconds. Results are read from the player's speed and capacity, the money, the nodes, the
 * tracked events and the journal of advert requests.
 */
#include "engine/base/Json.h"
#include "engine/ui/UiPoints.h"
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "framework/input/UIInput.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "game/buffs/BuffCollection.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/offers/pickups/BuffView.h"
#include "game/offers/pickups/StarSpawnController.h"
#include "game/offers/popups/BonusResourcePopup.h"
#include "game/offers/resources/BonusResource.h"
#include "game/stage/World.h"
#include "sim/Hand.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;

// Counted after the half second that Tap already waits, this lets an advert run to its end and
// pay.
constexpr double advertSeconds = 4;

class Offers : public GameTest {
protected:
    // Settings and provided files are read as the game starts, so they are written before Start.
    // Anything a test wants to set itself, such as the screen size, has to be set before this call
    // too.
    void Begin(std::string_view buffsSheet = "{}") {
        Value settingsSheet = Value::Map();
        // The sheet goes in as a string, not as nested JSON, so WriteJson escapes its quotes. The
        // doubled braces below are how fmt writes single ones, which gives {"game_settings":
        // {"buffsJson": "..."}}.
        settingsSheet.Set("buffsJson", std::string(buffsSheet));
        settings.options.remoteConfig = WriteFile(
            "remote.json", fmt::format(R"({{"game_settings": {}}})", WriteJson(settingsSheet)));

        // The gallery as the only stage, since the sheets arrive while the game is loading.
        Provide("settings/scenes.yaml", "[loading, gallery/offers]");
        Provide(
            "assets/Stages.yaml",
            "{type: StagesDatabase, stagesPacks: [{name: Offers, stageData: [gallery/offers]}]}");
        Start();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(PlayerBehaviour::Get()); }, 10));
        // The tests stand the player where they need them, without the tour.
        NodeAt("World/Tour")->SetActive(false);
        RunFor(2);
    }

    // Dereferences the current player, so it holds only once Begin has seen one.
    static PlayerBuilder& Body() { return *PlayerBehaviour::Get()->host; }
    static float Speed() { return Body().movementModule->SpeedFactor(); }
    static int Capacity() { return Body().resourceHolder()->maxResourcesCapacity(); }
    static bool IsOpen(const std::string& popup) {
        return NodeAt("World/Screens/" + popup)->IsActive();
    }

    // Sets the position at once, with no walk between. The 0.6 seconds let the offer there notice
    // the player and open its popup, since tests tap the popup straight after.
    void StandAt(Vector3 place) {
        Body().GetNode()->SetPosition(place);
        RunFor(0.6);
    }

    void StandOn(std::string_view path) { StandAt(NodeAt(path)->Position()); }
    void Tap(std::string_view path) { Run(fmt::format("tap World/Screens/{}\nwait 0.5", path)); }
    // Ends the advert before its time, which must earn nothing. The advert's node is not under
    // World/Screens, so Tap cannot reach it.
    void CloseAdvert() { Run("tap PlaceholderAdvert/Close\nwait 0.5"); }
};

// In the sheet value_1 is the speed factor and value_2 the capacity factor. A capacity of 20, for
// example, becomes 20 + RoundToInt(20 * 0.25) = 25 while the bike lasts.
TEST_F(Offers, ABikeIsEarnedOnlyByAWholeAdvertAndTakesAllBackWhenItEnds) {
    Begin(R"({"any": {"Bike": {"duration": 5, "cooldown": 8, "value_1": 1.2, "value_2": 1.25}}})");
    const int capacity = Capacity();
    StandOn("World/Bike");
    Tap("BuffPopup/Panel/Claim");
    CloseAdvert();
    EXPECT_TRUE(IsOpen("BuffPopup"));
    EXPECT_EQ(Speed(), 1);

    // The popup stayed open after the closed advert, so the claim is tapped again without a new
    // stop.
    Tap("BuffPopup/Panel/Claim");
    RunFor(advertSeconds);
    EXPECT_FALSE(IsOpen("BuffPopup"));
    EXPECT_FLOAT_EQ(Speed(), 1.2f);
    EXPECT_EQ(Capacity(), capacity + RoundToInt(capacity * 0.25));
    EXPECT_TRUE(NodeAt("World/Screens/UIBuffs/Row/Counter_1")->IsActive());
    EXPECT_FALSE(NodeAt("World/OtherBike")->IsActive());

    // StandAt and the wait add up to 8.6 seconds, which is longer than both the duration of 5 and
    // the cooldown of 8 in the sheet.
    StandAt({});
    RunFor(8);
    EXPECT_FLOAT_EQ(Speed(), 1);
    EXPECT_EQ(Capacity(), capacity);
    EXPECT_FALSE(NodeAt("World/Screens/UIBuffs/Row/Counter_1")->IsActive());
    EXPECT_TRUE(NodeAt("World/OtherBike")->IsActive());
}

// Standing on after a refusal must not reopen the popup; leaving and coming back must. The one
// unit of HardCurrency is the ticket: the second claim spends it, and the capacity is checked with
// no wait for an advert.
TEST_F(Offers, ADeclinedOfferWaitsForTheNextStopAndATicketNeedsNoAdvert) {
    Begin();
    const int capacity = Capacity();
    User::GetData()->AddMoneys(1, false, MoneyType::HardCurrency);
    StandOn("World/Backpack");
    Tap("BuffPopup/Panel/Close");
    RunFor(1);
    EXPECT_FALSE(IsOpen("BuffPopup"));

    StandAt({});
    StandOn("World/Backpack");
    Tap("BuffPopup/Panel/Claim");
    EXPECT_EQ(Capacity(), capacity + 100);
    EXPECT_EQ(User::GetData()->GetMoneys(MoneyType::HardCurrency), 0);
}

TEST_F(Offers, AStopAtASecondOfferWhileTheFirstIsOpenWaitsForItToClose) {
    Begin();
    StandOn("World/Bike");
    ASSERT_TRUE(IsOpen("BuffPopup"));

    // As a walk begun before the popup opened would carry the player on.
    StandOn("World/OtherBike");
    RunFor(1);
    // An open popup looks the same when it is shown again, so the showings are counted by their
    // event: one while the first offer is up, two once the second has its turn.
    EXPECT_EQ(TrackedEvents("rewarded_offer").size(), 1U) << "the open popup was shown again";

    Tap("BuffPopup/Panel/Close");
    EXPECT_TRUE(RunUntil([] { return IsOpen("BuffPopup"); }, 2)) << "the second offer was lost";
    EXPECT_EQ(TrackedEvents("rewarded_offer").size(), 2U);
}

// The rows count in their written order. Bike comes before the faulty Unknown row and keeps its
// duration of 1, while Experience comes after it and must not get the 7.
TEST_F(Offers, ABadSheetKeepsWhatCameBeforeAndNeverStopsThePlayer) {
    Begin(R"({"any": {"Bike": {"duration": 1}, "Unknown": {}, "Experience": {"duration": 7}}})");
    EXPECT_TRUE(Logged("Loading upgrades from remote failed, wrong format"));
    EXPECT_NE(Assets::Load<BuffBase>("buffs/Experience")->duration(), 7);

    // More of them than there are counters, all ending in the same frame.
    const Ref<BuffCollection> buffs = PlayerBehaviour::Get()->buffCollection();
    const int capacity = Capacity();
    for (int copy = 0; copy < 7; ++copy) {
        buffs->AddBuff(Assets::Copy(Assets::Load<BuffBase>("buffs/Bike"), buffs));
    }
    // The Bike row names no value_1. The factor must stay at 1 even with seven such buffs, as a 0
    // in its place would hold the player still.
    EXPECT_EQ(Speed(), 1);

    // Just past the duration of 1, so all seven copies have run out.
    RunFor(1.1);
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(Capacity(), capacity);
}

TEST_F(Offers, AStarThatRunsOutUnderItsPopupIsStillHonoured) {
    Begin();
    const Ref<Node> star = NodeAt("World/Star");
    StandOn("World/Star");
    // The Ref turns empty when its node is destroyed, which tells that the star is gone while its
    // popup still waits for an answer.
    ASSERT_TRUE(RunUntil([&] { return !star; }, 30));

    Tap("BuffPopup/Panel/Claim");
    RunFor(advertSeconds);
    EXPECT_TRUE(Logged("Exp Buff"));
}

TEST_F(Offers, StarsFallNearThePlayerWhenTheirClockSaysSo) {
    Begin();
    const Ref<StarSpawnController> stars = Scenes::Find<StarSpawnController>();
    stars->SetEventSettings({1000, 1000}, 100, {});
    stars->SetEventState(true);

    // A fallen star has no parent, unlike the pickups placed under World. Until the last pickup
    // found is such a star, this gives nullptr and the wait goes on.
    const auto fallen = [] {
        const auto pickups = Scenes::FindAll<BuffView>();
        return pickups.back()->GetNode()->Parent() ? nullptr : pickups.back();
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(fallen()); }, 110));
    // Between 2 and 6 units from the player, and, by the next check, within 0.2 of height 0.
    EXPECT_NEAR(glm::distance(fallen()->Position(), Body().Position()), 4, 2);
    EXPECT_NEAR(fallen()->Position().y, 0, 0.2f);
}

TEST_F(Offers, APileGoesWhenDeclinedAndPaysInFullEvenToOneWhoStandsOnThePallet) {
    Begin();
    const Ref<BonusResource> declined = Scenes::Find<BonusResource>();
    const Vector3 place = declined->Position();
    StandAt(place);
    Tap("BonusResourcePopup/Panel/Claim");
    CloseAdvert();
    // Closing the advert counts as a refusal here: the pile is destroyed, where a buff's popup
    // would stay open for another try.
    EXPECT_FALSE(declined);

    // The player is not moved in between, so the next pile is offered to someone already standing
    // on its place.
    RunFor(2);
    Body().resourceHolder()->SetDynamicCapacity(true);
    Tap("BonusResourcePopup/Panel/Claim");
    UIManager::GetModule<BonusResourcePopup>()->OnCancelCllick(); // Too late: the advert is on.
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find<BonusResource>(); }, advertSeconds));
    // The goods are counted only after a step of three units aside and three more seconds, which
    // leaves time to pick them up.
    StandAt(place + Vector3(0, 0, 3));
    RunFor(3);
    EXPECT_GE(Body().resourceHolder()->GetResourceCount(false), 50);
}

TEST_F(Offers, RefillsFillThePileAndThenRest) {
    Begin();
    StandOn("World/RefillPad");
    Tap("RefillPopup/Panel/Claim");
    RunFor(advertSeconds);
    const Ref<ResourcesCargo> planks = At<ResourcesCargo>("World/Planks");
    EXPECT_FALSE(planks->HasEmptySlot());

    StandOn("World/Logs");
    Run("tap World/Logs/Refill/Zone/Notif/Canvas/Bubble");
    // Called directly while the advert asked for by the tap is still on, to stand for a second
    // tap.
    At<ResourceOffer>("World/Logs/Refill")->OnNotifClick();
    EXPECT_TRUE(NodeAt("World/Logs/Refill/Zone")->IsActive()) << "a second tap is no refusal";
    RunFor(advertSeconds);
    EXPECT_FALSE(At<ResourcesCargo>("World/Logs")->HasEmptySlot());

    // Emptied so that a full pile cannot be the reason why the pad stays hidden. The zone is still
    // off after 50 seconds and is back 10 seconds later.
    planks->RemoveAllResources();
    RunFor(50);
    EXPECT_FALSE(NodeAt("World/RefillPad/Zone")->IsActive());
    RunFor(10);
    EXPECT_TRUE(NodeAt("World/RefillPad/Zone")->IsActive());
}

TEST_F(Offers, ADragBegunOnAnOfferBubbleWalksAndATapOnItAsksForTheAdvert) {
    Begin();
    StandOn("World/Logs");
    const Ref<Node> bubble = NodeAt("World/Logs/Refill/Zone/Notif/Canvas/Bubble");
    ASSERT_EQ(sim::Hand::ObstacleToTap(bubble), "");
    const sim::Hand hand([&] { Step(); });
    const Vector2 onBubble = sim::Hand::PointOf(bubble);
    const Vector3 start = Body().Position();
    int taps = 0;
    // The handler holds a reference to the local counter, so it is removed under the same key
    // before the test ends.
    User::GetInput()->onTap.Add(this, [&] { ++taps; });

    hand.Press(onBubble);
    hand.Drag(onBubble + Vector2(0, -120), 5);
    RunFor(1);
    // The ring's centre has to be within one pixel of where the finger landed, not of where the
    // drag took it.
    const Ref<Node> ring = UIManager::GetModule<UIInput>()->joystickCanvas->GetNode();
    EXPECT_LT(glm::distance(UiPoints::ScreenCenter(*ring->Find<RectTransform>()), onBubble), 1)
        << "the stick is not drawn where the finger landed";
    hand.Release();
    User::GetInput()->onTap.RemoveAll(this);
    EXPECT_GT(glm::distance(Body().Position(), start), 1.0f) << "the builder stood still";
    EXPECT_EQ(taps, 1) << "the walk began without a tap, which hides the promotion";
    EXPECT_THAT(JournalLines("ShowRewarded"), testing::IsEmpty()) << "the bubble was pressed";

    // The drag walked the player away, so the builder is put back before the bubble is tapped.
    StandOn("World/Logs");
    hand.Tap(bubble);
    EXPECT_EQ(JournalLines("ShowRewarded").size(), 1U);
}

/// On a phone's screen as on a small one, the drift of a tap is a share of the shorter side.
class OfferBubbleDrift : public Offers, public testing::WithParamInterface<Vector2Int> {};

// At 360x640 the shorter side is 360, so the drifts are 36 pixels for the walk and 7.2 for the
// tap; at 1080x1920 they are 108 and 21.6.
TEST_P(OfferBubbleDrift, ATapThatDriftsALittleAsksForTheAdvertAndADragWalks) {
    settings.options.size = GetParam();
    Begin();
    const float side = static_cast<float>(std::min(GetParam().x, GetParam().y));
    const Ref<Node> bubble = NodeAt("World/Logs/Refill/Zone/Notif/Canvas/Bubble");
    const sim::Hand hand([&] { Step(); });
    const auto touch = [&](float drift) {
        StandOn("World/Logs");
        const Vector2 onBubble = sim::Hand::PointOf(bubble);
        hand.Press(onBubble);
        hand.Drag(onBubble + Vector2(0, -drift * side), 5);
        RunFor(0.5);
        hand.Release();
    };

    // The player is placed before the start is noted, so that the placing inside touch does not
    // count as a walk.
    StandOn("World/Logs");
    const Vector3 start = Body().Position();
    touch(0.10f);
    EXPECT_GT(glm::distance(Body().Position(), start), 0.5f) << "the builder stood still";
    EXPECT_THAT(JournalLines("ShowRewarded"), testing::IsEmpty()) << "the bubble was pressed";

    touch(0.02f);
    EXPECT_EQ(JournalLines("ShowRewarded").size(), 1U) << "the tap was taken for a walk";
}

INSTANTIATE_TEST_SUITE_P(, OfferBubbleDrift,
                         testing::Values(Vector2Int(360, 640), Vector2Int(1080, 1920)),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST_F(Offers, ATouchBegunOnAnOfferBubbleWhileInputIsOffNeverWalks) {
    Begin();
    StandOn("World/Logs");
    const Ref<Node> bubble = NodeAt("World/Logs/Refill/Zone/Notif/Canvas/Bubble");
    const sim::Hand hand([&] { Step(); });
    const Vector2 onBubble = sim::Hand::PointOf(bubble);
    const Vector3 start = Body().Position();

    User::GetInput()->inputEnabled = false;
    hand.Press(onBubble);
    // One frame has to see the press while input is off; without it, input would be back on before
    // the touch was handled.
    Step();
    User::GetInput()->inputEnabled = true;
    hand.Drag(onBubble + Vector2(0, -120), 5);
    RunFor(1);
    hand.Release();
    EXPECT_LT(glm::distance(Body().Position(), start), 0.2f)
        << "a touch begun with input off walked";
}

// The stock must not change, and leaving the pad and returning must not open the popup again: a
// refused advert starts the rest just as a watched one does.
TEST_F(Offers, ARefillWhoseAdvertIsClosedGivesNothingAndRestsAllTheSame) {
    Begin();
    const Ref<ResourcesCargo> planks = At<ResourcesCargo>("World/Planks");
    const int stock = planks->GetOccupiedSlotsCount();

    StandOn("World/RefillPad");
    Tap("RefillPopup/Panel/Claim");
    CloseAdvert();
    RunFor(1);
    EXPECT_EQ(planks->GetOccupiedSlotsCount(), stock);

    StandOn("World/Spawn");
    StandOn("World/RefillPad");
    EXPECT_FALSE(IsOpen("RefillPopup"));
}

TEST_F(Offers, TaxesOpenByThemselvesOnceAndPayTheProductionFigure) {
    Begin();
    const int money = User::GetData()->GetMoneys();
    World::actualWorld->EnableTaxes(false);
    RunFor(3);
    // This tap needs the popup to have opened without a touch. The next one opens it again from
    // the game screen's button.
    Tap("UITaxesPopup/Panel/Close");

    Tap("UIGame/Taxes");
    sim::Hand([&] { Step(); }).Tap(NodeAt("World/Screens/UITaxesPopup/Panel/Taxes Reward"));
    // The four seconds beyond the advert give the payment time to arrive before the exact sum, 60
    // more than at the start, is checked.
    RunFor(advertSeconds + 4);
    EXPECT_EQ(User::GetData()->GetMoneys(), money + 60);
    EXPECT_FALSE(IsOpen("UITaxesPopup"));
}

} // namespace
} // namespace testing_support

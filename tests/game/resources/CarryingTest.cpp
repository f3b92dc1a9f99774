/*
 * Sets up a small stage for each test, moves the player about it with scripted walks and presses,
 * and checks where items and coins end up: in his stack, in the wallet, in a pile, or still inside
 * an intake or safe. Handovers take game time, so Run and RunFor stand between a change and the
 * expectations that depend on it, and their lengths are part of the test. Coins are compared
 * either with a balance read beforehand or with one set by the test.
 */
#include "engine/base/Json.h"
#include "fixtures/Journal.h"
#include "fixtures/StageTest.h"
#include "game/resources/ResourceView.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/resources/intakes/ResourcesContainer.h"

namespace testing_support {
namespace {

using namespace game;
using Carrying = StageTest;

TEST_F(Carrying, ThePlayerTakesWhatFitsAndMoneyGoesToTheWallet) {
    StartStage(R"(
- {name: Logs, template: economy/pile, at: [4, 0, 0], components: {ResourcesCargo: {cargoResourceType: resources/Log, fullAtStart: true, sourceName: woods}}}
- {name: Rent, template: economy/money_pile, at: [-4, 0, 0], components: {ResourcesCargo: {fullAtStart: true}}})");
    Carried()->SetBaseMaxResourcesCapacity(7);
    const int coins = Coins();

    Run("walk $Logs\nwalk $Rent\nwait 4");
    // The two counts add up to the pile's 12 logs: the limit of 7 fills the stack and 5 stay
    // behind.
    EXPECT_EQ(CountCarried("Log"), 7);
    EXPECT_EQ(At<ResourcesCargo>("$Logs")->GetOccupiedSlotsCount(), 5);
    // The limit does not hold for money: the stack is already full of logs, yet all 24 notes are
    // credited.
    EXPECT_EQ(Coins(), coins + 24);
    EXPECT_EQ(Scenes::FindAll<ResourceView>().size(), 12U)
        << "The banknotes are back in their pool";

    EXPECT_EQ(TrackedEvents("soft_income").at(0)["param1"], 24);
    EXPECT_EQ(
        TrackedEvents("resource_movement").at(0)["extra1"],
        R"({"movement":"income","resource":"Log","amount":7,"amount_total":0,"source":"woods"})");
}

TEST_F(Carrying, AnIntakeTakesItsPriceAndNoMoreAndOnlyOnceTheFingerIsUp) {
    StartStage(R"(
- name: Pad
  template: economy/intake
  components:
    ResourcesCollector:
      cargo: Pile
      requirments:
        - {resourcesDataType: resources/Plank, reqiredCount: 3}
        - {resourcesDataType: resources/Money, reqiredCount: 50}
        - {resourcesDataType: resources/Steel, reqiredCount: 0}
  children: [{name: Pile, template: economy/pile, at: [8, 0, 0]}])");
    const Ref<ResourcesCollector> intake = At<ResourcesCollector>("$Pad");
    int completions = 0;
    intake->onRequirmentsCompleted.Add(this, [&] { ++completions; });
    SetCoins(0);
    intake->RefreshRequirements();

    // The finger goes down before any goods are handed out, so the pad has no moment in which it
    // could take them early.
    Run("press 300 400");
    Give("Plank", 5);
    SetCoins(30);
    RunFor(1);
    EXPECT_EQ(CountCarried("Plank"), 5);

    Run("release\nwait 3");
    // All 30 coins go towards the price of 50, which leaves 20 open, so the intake must not
    // complete yet.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(completions, 0);

    SetCoins(100);
    RunFor(3);
    EXPECT_EQ(completions, 1);
    // Only the open 20 are taken from the new 100. The steel line asks for 0 and so does not hold
    // up completion.
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(At<ResourcesCargo>("$Pad/Pile")->GetOccupiedSlotsCount(), 2)
        << "The spare planks, and no money";
}

TEST_F(Carrying, ASavedPaymentCountsOnlyWhileItsPriceIsTheSame) {
    StartStage(R"(
- name: Pad
  template: economy/intake
  at: [9, 0, 0]
  components:
    ResourcesCollector:
      requirments: [{resourcesDataType: resources/Plank, reqiredCount: 10}])");
    const Ref<ResourcesCollector> intake = At<ResourcesCollector>("$Pad");
    int completions = 0;
    intake->onRequirmentsCompleted.Add(this, [&] { ++completions; });

    // The saved line was paid 4 of 12, but the price is now 10, so the 4 planks are not credited
    // at all.
    intake->Load(R"({"requrementsSaved":[{"resourceName":"Plank","count":4,"requiredCount":12}]})");
    EXPECT_EQ(intake->GetRequirmentsProgress(), 0);

    // The line that was still open has been dropped from the price since.
    intake->Load(
        R"({"requrementsSaved":[{"resourceName":"Plank","count":10,"requiredCount":10}]})");
    // Loading a fully paid price does not raise the event by itself; it comes when the player next
    // walks onto the pad.
    EXPECT_EQ(completions, 0);
    Run("walk $Pad\nwait 1");
    EXPECT_EQ(completions, 1);
}

TEST_F(Carrying, TheExchangerPaysOneForEachItem) {
    StartStage("- {name: Market, template: economy/selling_point}");
    const int coins = Coins();
    Give("Log", 2);
    Give("Steel", 3);
    RunFor(2);
    // Two logs and three pieces of steel make five coins: the kind of item does not change the
    // pay.
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(Carried()->GetResourceCount(), 0);
}

// A kind that is no more costs only itself: the crystals around it are still in the safe.
TEST_F(Carrying, ASafeStoredWithAnUnknownKindKeepsTheRest) {
    StartStage("- {name: Safe, template: economy/crystal_safe, at: [4, 0, 0]}");
    const Ref<ResourcesContainer> safe = At<ResourcesContainer>("$Safe");
    safe->Load(R"({"resources":["Jam","Crystal","","Crystal"]})");
    EXPECT_EQ(safe->Count(), 2);
    EXPECT_TRUE(Logged("2 of the 4 entries of a safe were left out, the first for the unknown "
                       "kind 'Jam'"));

    Run("walk $Safe");
    RunFor(3);
    // This is an absolute amount, so the test relies on the second currency starting at zero.
    EXPECT_EQ(User::GetData()->GetMoneys(MoneyType::SecondaryCurrency), 2);
}

TEST_F(Carrying, ASafeStaysWhenACrystalArrivesWhileItIsOpen) {
    StartStage("- {name: Safe, template: economy/crystal_safe, at: [4, 0, 0]}");
    const Ref<ResourcesContainer> safe = At<ResourcesContainer>("$Safe");
    safe->Load(R"({"resources":["Crystal","Crystal"]})");

    // The wait ends while the safe is still paying out, so the third crystal arrives midway and is
    // not part of this opening.
    Run("walk $Safe\nwait 0.95");
    safe->AddResource(ResourceData::Named("Crystal")->CreateModel());
    RunFor(2);
    EXPECT_EQ(User::GetData()->GetMoneys(MoneyType::SecondaryCurrency), 2);
    EXPECT_TRUE(safe->GetNode()->IsActive());

    // The player has not left the safe since he walked to it, so the second opening is started
    // directly. It empties the safe, which then disappears.
    safe->OpenContainer();
    RunFor(3);
    EXPECT_FALSE(safe->GetNode()->IsActive());
}

} // namespace

} // namespace testing_support

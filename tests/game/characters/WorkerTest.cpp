/*
 * Sets assistants and a detective to work in small stages and waits for the goods they carry to
 * arrive. An assistant takes planks from a pile to an unfinished house and what is left over to
 * the market, while a detective turns the rent of houses into coins. The results are read from
 * piles, hands and the purse.
 */
#include "fixtures/StageTest.h"
#include "game/buildings/Building.h"
#include "game/characters/workers/Assistant.h"
#include "game/resources/ResourcesCargo.h"

namespace testing_support {
namespace {

using namespace game;

class Assistants : public StageTest {
protected:
    Assistants() {
        StartStage(R"(
- {name: Stock, template: economy/pile, at: [-6, 0, 4], set: {ResourcesCargo.cargoResourceType: resources/Plank, ResourcesCargo.fullAtStart: true}}
- {name: Market, template: buildings/exchanger, at: [5, 0, -5], set: {Building.startLevel: 0}}
- name: Home
  template: buildings/house
  at: [-5, 0, -7]
  components:
    Building:
      disableCollectors: false
      repairRecipe: [{resourcesDataType: resources/Plank, reqiredCount: 5}]
- {name: Hand, template: characters/assistant, at: [4, 0, 6]})");
        hand = At<Assistant>("$Hand");
        home = At<Building>("$Home");
        stock = At<ResourcesCargo>("$Stock");
    }

    int InHand() const { return hand->resourceHolder()->GetResourceCount(); }

    Ref<Assistant> hand;
    Ref<Building> home;
    Ref<ResourcesCargo> stock;
};

TEST_F(Assistants, BuildAHouseInTripsOfThreeAndGiveAwayWhatIsLeft) {
    const int coins = Coins();
    ASSERT_TRUE(RunUntil([&] { return home->IsBuilt(); }, 25));
    // Five planks in trips of three take two trips, so 6 leave the pile and 1 remains in hand.
    EXPECT_EQ(stock->GetOccupiedSlotsCount(), stock->capacity() - 6);
    EXPECT_EQ(InHand(), 1);

    EXPECT_TRUE(RunUntil([&] { return InHand() == 0; }, 10));
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Logged("has no transition"));
}

TEST_F(Assistants, StandStillWhilePausedAndOutliveTheirPile) {
    hand->PauseAssistant();
    // Gives the assistant time to come to a halt before its place is noted.
    RunFor(0.2);
    const Vector3 spot = hand->Position();
    RunFor(1);
    EXPECT_LT(glm::distance(hand->Position(), spot), 0.05f);

    hand->ResumeAssistant();
    ASSERT_TRUE(RunUntil([&] { return InHand() == 1; }, 10));
    // The single plank in hand must still be handed over without its pile; one of five cannot
    // finish the house.
    stock->Destroy();
    EXPECT_TRUE(RunUntil([&] { return InHand() == 0; }, 10));
    RunFor(2);
    EXPECT_FALSE(home->IsBuilt());
}

using Detectives = StageTest;

TEST_F(Detectives, BringInTheRentOfEveryHouse) {
    StartStage(R"(
- {name: One, template: buildings/house, at: [-10, 0, 0], set: {Building.startLevel: 0, ResourceGenerator._craftValue: 0.001}}
- {name: Two, template: buildings/house, at: [6, 0, -10], set: {Building.startLevel: 0, ResourceGenerator._craftValue: 0.001}}
- {name: Sleuth, template: characters/detective, at: [0, 0, 9]})");
    int rent = 0;
    for (const char* path : {"$One/Rent", "$Two/Rent"}) {
        At<ResourcesCargo>(path)->GenerateResources(ResourceData::Named("Money"), 9);
        // Counts the slots really filled, in case a pile takes fewer than 9, so the sum is what
        // can be collected.
        rent += At<ResourcesCargo>(path)->GetOccupiedSlotsCount();
    }

    SetCoins(0);
    EXPECT_TRUE(RunUntil([&] { return Coins() == rent; }, 20)) << Coins() << " of " << rent;
}

} // namespace
} // namespace testing_support

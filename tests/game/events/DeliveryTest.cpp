#include "TownTest.h"
#include "framework/config/Settings.h"
#include "game/buildings/entertainment/EntertainmentBuilding.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/events/deliveries/DeliverTutor.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace testing_support {
namespace {

using namespace game;

class DeliveryTest : public TownTest {
protected:
    DeliveryTest() {
        PutPlayerAt({5, 0, 7});
        Build("$Cafe");
        RunFor(1);
    }

    int Remaining() const { return deliveries->GetCurrentDeliverInfo().at(0).totalRemainingCount; }
    static int Crystals() { return User::GetData()->GetMoneys(MoneyType::SecondaryCurrency); }
};

TEST_F(DeliveryTest, GoodsAppearAtTheCafeAndAreRewardedAtTheHouse) {
    const Ref<ResourcesCargo> goods = At<ResourceGenerator>("$Cafe")->GetResourceCargo();
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), Remaining());
    EXPECT_LE(Remaining(), Carried()->maxResourcesCapacity());
    EXPECT_EQ(Scenes::Find<DeliverTutor>()->Save(), "1");

    const int crystals = Crystals();
    Run("autoplay seconds 25");
    EXPECT_EQ(Crystals(), crystals + 3);
    EXPECT_TRUE(deliveries->GetCurrentDeliverInfo().empty());
    EXPECT_TRUE(running->GetEvents().empty());

    deliveries->StartDeliverMission({});
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), Remaining());
}

TEST_F(DeliveryTest, AFireHidesTheOrderAndKeepsItsCount) {
    const int ordered = Remaining();
    const Ref<Node> order = NodeAt("$Home/Doorstep/Order");
    Give("Coffee", 2);
    PutPlayerAt(order->Position());
    ASSERT_TRUE(RunUntil([&] { return Remaining() == ordered - 2; }, 10));

    home->SetBuildingState(BuildingEventEnum::Fire, true);
    EXPECT_FALSE(order->IsActive());
    EXPECT_TRUE(deliveries->GetEnabledDeliverPoints().empty());

    home->StartRepair(10);
    RunFor(1);
    EXPECT_TRUE(order->IsActive());
    EXPECT_EQ(Remaining(), ordered - 2);
}

// A place that opens or goes up a level orders for its own goods, while earlier orders may have
// filled its cargo with goods of theirs.
TEST_F(DeliveryTest, APlaceOrdersNoMoreThanItHasRoomToMake) {
    Run("autoplay seconds 25");
    ASSERT_TRUE(running->GetEvents().empty());
    const Ref<EntertainmentBuilding> cafe = At<EntertainmentBuilding>("$Cafe");
    const Ref<ResourceGenerator> maker = cafe->resourceGenerator();
    maker->Generate(maker->GetFreeSpaceCount() - 2);

    deliveries->StartDeliverMission(cafe);
    ASSERT_EQ(Remaining(), 2);
    EXPECT_EQ(maker->GetFreeSpaceCount(), 0);

    Give("Coffee", 2);
    PutPlayerAt(NodeAt("$Home/Doorstep/Order")->Position());
    ASSERT_TRUE(RunUntil([&] { return running->GetEvents().empty(); }, 10));

    // An order for nothing would show no price and never end.
    deliveries->StartDeliverMission(cafe);
    EXPECT_TRUE(running->GetEvents().empty());
    EXPECT_TRUE(deliveries->GetEnabledDeliverPoints().empty());
    EXPECT_EQ(maker->GetFreeSpaceCount(), 0);
}

// A market buys anything, goods that an order waits for included; the place makes them again.
TEST_F(DeliveryTest, GoodsSoldBeforeTheyAreDeliveredAreMadeAgain) {
    const Ref<ResourcesCargo> goods = At<ResourceGenerator>("$Cafe")->GetResourceCargo();
    const Ref<ResourceData> coffee = ResourceData::Named("Coffee");
    const int ordered = Remaining();
    PutPlayerAt(goods->Position());
    ASSERT_TRUE(RunUntil([&] { return CountCarried("Coffee") == ordered; }, 10));

    PutPlayerAt({-15, 0, -5});
    int sold = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const ResourcePtr item = Carried()->TakeResource(coffee, 1, "market")) {
                item->DestroyView();
                ++sold;
            }
            return sold == 2;
        },
        5));
    RunFor(1.5);
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), 2);
    EXPECT_EQ(Remaining(), ordered);

    Run("autoplay seconds 25");
    EXPECT_TRUE(running->GetEvents().empty());
}

// Goods that a character carries are on their way to the order; a character that is gone takes
// them out of the count, and brings them back into it on his return.
TEST_F(DeliveryTest, GoodsCountAsCarriedOnlyWhileTheirCarrierIsAbout) {
    const Ref<ResourcesCargo> goods = At<ResourceGenerator>("$Cafe")->GetResourceCargo();
    const int ordered = Remaining();
    PutPlayerAt(goods->Position());
    ASSERT_TRUE(RunUntil([&] { return CountCarried("Coffee") == ordered; }, 10));
    PutPlayerAt({-15, 0, -5});
    RunFor(1.5);
    ASSERT_EQ(goods->GetOccupiedSlotsCount(), 0);

    const Ref<Node> player = Carried()->GetNode();
    player->SetActive(false);
    RunFor(1.5);
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), ordered);

    player->SetActive(true);
    goods->RemoveAllResources();
    RunFor(1.5);
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), 0);
    EXPECT_EQ(CountCarried("Coffee"), ordered);
    EXPECT_EQ(Remaining(), ordered);
}

// A game that crashes runs no teardown: the carriers it had are gone without leaving, and must not
// be followed by the next game's count.
TEST_F(DeliveryTest, TheNextGameAfterACrashCountsOnlyItsOwnCarriers) {
    CrashAndRestart();
    RunFor(1.5);
    deliveries = DiNodeExternal::Get<DeliverEventController>();
    PutPlayerAt({5, 0, 7});
    Build("$Cafe");
    RunFor(1);
    const Ref<ResourcesCargo> goods = At<ResourceGenerator>("$Cafe")->GetResourceCargo();
    const int ordered = Remaining();
    PutPlayerAt(goods->Position());
    ASSERT_TRUE(RunUntil([&] { return CountCarried("Coffee") == ordered; }, 10));

    RunFor(1.5);
    EXPECT_EQ(goods->GetOccupiedSlotsCount(), 0);
    EXPECT_EQ(TakeFaults(), 0);
}

// A player at a keyboard is no tester.
TEST_F(DeliveryTest, TheKeysForAnOrderAndALevelWorkOnlyWhenDebugging) {
    Run("autoplay seconds 25");
    ASSERT_TRUE(running->GetEvents().empty());
    Settings::GetSettings()->disableLvlup = true;
    const int level = UpgradesLevelService::Get()->level();

    for (const bool isDebug : {false, true}) {
        Settings::GetSettings()->isDebug = isDebug;
        Run("key F2\nkey F3\nwait 0.1");
        EXPECT_EQ(UpgradesLevelService::Get()->level(), level + (isDebug ? 1 : 0));
        EXPECT_EQ(running->GetEvents().size(), isDebug ? 1 : 0);
    }
}

} // namespace
} // namespace testing_support

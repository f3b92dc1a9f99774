#include "TownTest.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/events/deliveries/DeliverTutor.h"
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

} // namespace
} // namespace testing_support

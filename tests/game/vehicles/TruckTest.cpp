/*
 * Runs a depot's truck between a source and a store in the vehicle gallery and counts the cargo at
 * each place. The depot must be activated before a truck can come, and a bought one also needs its
 * upgrade.
 */
#include "game/vehicles/trucks/Truck.h"

#include "fixtures/GameTest.h"
#include "framework/input/UserInput.h"
#include "framework/user/User.h"
#include "game/vehicles/trucks/TruckDepot.h"

namespace testing_support {
namespace {

using namespace game;

class Trucks : public GameTest {
protected:
    void SetUp() override {
        Start("gallery/vehicles");
        Step();
        depot = At<TruckDepot>("World/Depot");
    }

    static int ItemsOn(std::string_view path) {
        return NodeAt(path)->FindInChildren<ResourcesCargo>()->GetOccupiedSlotsCount();
    }

    Ref<TruckDepot> depot;
};

TEST_F(Trucks, ShuttleFullLoadsAndLoseNothingAtAFullStore) {
    depot->ActivateDepot(false);
    ASSERT_TRUE(RunUntil([] { return ItemsOn("World/Store") == 4; }, 20));
    // Of 12 items, 4 are delivered and 8 remain, so the truck is empty at this moment.
    EXPECT_EQ(ItemsOn("World/Source"), 8);
    EXPECT_TRUE(User::GetInput()->inputEnabled) << "the camera's look at the truck must end";

    RunFor(20);
    // The second load of 4 finds room for 2: 6 stored, 2 aboard and 4 at the source still make 12.
    EXPECT_EQ(ItemsOn("World/Store"), 6);
    EXPECT_EQ(ItemsOn("Truck"), 2);
    EXPECT_EQ(ItemsOn("World/Source"), 4);
}

TEST_F(Trucks, ComeOnceWhenBoughtAndGrowWithTheirUpgrade) {
    depot->ActivateDepot(true);
    RunFor(1);
    EXPECT_TRUE(Scenes::FindAll<Truck>().empty());

    Assets::Load<Upgrade>("upgrades/SawmillTruck")->LevelUp();
    depot->TryCreateTruck();
    RunFor(1);
    ASSERT_EQ(Scenes::FindAll<Truck>().size(), 1U);

    Assets::Load<Upgrade>("upgrades/TruckCapacity")->LevelUp();
    // The truck already on the road must take the larger load, 8 instead of 4. The wait catches it
    // before it unloads.
    EXPECT_TRUE(RunUntil([] { return ItemsOn("Truck") == 8; }, 10));
}

} // namespace
} // namespace testing_support

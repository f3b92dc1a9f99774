/*
 * Builds the town's stations and checks how their vehicles and crews answer troubles, go home and
 * patrol; the remaining tests cover a money truck, the shop's arrow and its upgrade screen. A
 * station takes part only after Build, so the order of Build and SetBuildingState decides whether
 * a call is already waiting for it or comes later. Results are read from the car's state, from
 * counts of live objects and from the list of running events.
 */
#include "TownTest.h"
#include "effects/water/WaterStream.h"
#include "engine/platform/Preferences.h"
#include "framework/screens/UIManager.h"
#include "game/buildings/services/Shop.h"
#include "game/characters/services/ServiceWorker.h"
#include "game/events/thieves/Policeman.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"
#include "game/vehicles/services/PatrolCar.h"

namespace testing_support {
namespace {

using namespace game;
using CarState = BuildingEventServiceCar::ServiceCarState;

class ServicesTest : public TownTest {
protected:
    // The car is looked up afresh on each call, so the result turns null when the car leaves the
    // scene and a test can wait for that.
    static Ref<BuildingEventServiceCar> Car() { return Scenes::Find<BuildingEventServiceCar>(); }
};

TEST_F(ServicesTest, TheEngineAlonePutsOutAFireAndGoesHome) {
    // Without firemen only the engine's own water can end the fire; the count of zero at the end
    // confirms that none turned out.
    Run("set $FireStation FireStation.spawnFireman false");
    home->SetBuildingState(BuildingEventEnum::Fire, true);
    Build("$FireStation");
    ASSERT_TRUE(Car());

    // A second fire while the car is out must not bring a second car; the one engine has to deal
    // with both before the list of events is empty.
    At<Building>("$Shop")->stateController()->SetBuildingState(BuildingEventEnum::Fire, true);
    EXPECT_EQ(CountOf<BuildingEventServiceCar>(), 1);

    ASSERT_TRUE(RunUntil([] { return Car()->FindInChildren<WaterStream>() != nullptr; }, 30));
    ASSERT_TRUE(RunUntil([this] { return running->GetEvents().empty(); }, 60));
    Step(2);
    EXPECT_FALSE(Car()->FindInChildren<WaterStream>());
    EXPECT_TRUE(RunUntil([] { return !Car(); }, 40));
    EXPECT_EQ(CountOf<Fireman>(), 0);
}

TEST_F(ServicesTest, EachServiceAnswersOnlyItsOwnTrouble) {
    Build("$FireStation");
    home->SetBuildingState(BuildingEventEnum::Virus, true);
    // The virus is no business of the fire station, so no car appears until the hospital is built,
    // and then it must answer a call that is older than itself.
    EXPECT_FALSE(Car());

    Build("$Hospital");
    EXPECT_TRUE(Car());
    EXPECT_TRUE(RunUntil([this] { return home->currentState() == nullptr; }, 40));
    EXPECT_EQ(CountOf<Fireman>(), 2);
    EXPECT_EQ(CountOf<Doctor>(), 2);
}

TEST_F(ServicesTest, ACallInTheFrameThatTheCrewWouldGoHomeIsAnswered) {
    Run("set $FireStation FireStation.spawnFireman false");
    Build("$FireStation");
    home->SetBuildingState(BuildingEventEnum::Fire, true);
    ASSERT_TRUE(RunUntil([] { return Car()->carState() == CarState::ReturnToStation; }, 60));

    // Back to waiting, and up to the last frame before its patience ends.
    Car()->FinishBuildingEvent();
    // Whole frames are run as long as their sum stays within 5 seconds. With frames of 0.3 seconds
    // that makes 16 steps and 4.8 seconds, since a 17th would reach 5.1.
    for (float idle = 0; idle + Time::Delta() <= 5; idle += Time::Delta()) {
        Step();
    }
    ASSERT_EQ(Car()->carState(), CarState::Idle);

    // The call comes just before the frame in which the wait would run out, and the call has to
    // win.
    home->SetBuildingState(BuildingEventEnum::Fire, true);
    Step();
    EXPECT_EQ(Car()->carState(), CarState::FixingIncident);
}

TEST_F(ServicesTest, ThePoliceTurnOutOneByOneAndPatrol) {
    Build("$Police");
    RunFor(1);
    EXPECT_EQ(CountOf<Policeman>(), 2);
    ASSERT_EQ(CountOf<PoliceTruck>(), 1);

    const Ref<PoliceTruck> car = Scenes::Find<PoliceTruck>();
    // The second truck is expected only when the first has driven well away from the station,
    // which stands at z -16.
    EXPECT_TRUE(RunUntil([car] { return car->Position().z > 5; }, 60));
    EXPECT_EQ(CountOf<PoliceTruck>(), 2);
}

TEST_F(ServicesTest, TheMoneyTruckPatrolsTheRoads) {
    // The starting point lies on the western side of the ring road, whose corners are at x -18.
    const Ref<MoneyTruck> truck =
        Instantiate(LoadTemplate("vehicles/money_truck"), Vector3(-18, 0, 0))->Find<MoneyTruck>();
    const Vector3 start = truck->Position();
    EXPECT_TRUE(RunUntil([&] { return glm::distance(truck->Position(), start) > 10; }, 30));
}

TEST_F(ServicesTest, TheShopsArrowBobsOverItUntilItIsPutAwayForGood) {
    const Ref<Shop> shop = At<Shop>("$Shop");
    const Ref<Node> arrow = NodeAt("$Shop/Notice/Arrow");
    shop->SetArrowState(true);
    RunFor(0.5);
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_NEAR(arrow->LocalScale().x, 500, 1);
    const float height = arrow->LocalPosition().y;
    RunFor(0.25);
    // Two heights taken a quarter of a second apart must differ, which shows that the arrow is
    // moving and not just visible.
    EXPECT_NE(arrow->LocalPosition().y, height);

    shop->SetArrowState(false);
    RunFor(0.5);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_EQ(Preferences::GetInt("Shop_arrow_disabled"), 1);
}

TEST_F(ServicesTest, TheShopOpensOnceForEachVisit) {
    const Ref<UIUpgrades> screen = UIManager::GetModule<UIUpgrades>();
    for (int visit = 0; visit < 2; ++visit) {
        PutPlayerAt(NodeAt("$Shop/Entrance")->Position());
        RunFor(0.5);
        ASSERT_TRUE(screen->IsOpen());

        screen->Hide();
        // The player still stands in the entrance here, so the closed screen must not open again
        // until he has left and come back.
        RunFor(1);
        EXPECT_FALSE(screen->IsOpen());

        PutPlayerAt({-8, 0, 12});
        RunFor(0.5);
    }
}

} // namespace
} // namespace testing_support

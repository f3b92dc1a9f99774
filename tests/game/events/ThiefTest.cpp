/*
 * Checks how raccoons rob Home's rent pile and how the player or a policeman puts an end to them.
 * Each raccoon test fills the pile or spawns raccoons, then watches RentDue, the raccoon's own
 * state and the controller's list. A Ref that the test still holds turns false when its raccoon
 * has left the scene, and that serves as the sign of removal.
 */
#include "TownTest.h"
#include "game/events/thieves/Policeman.h"
#include "game/events/thieves/Raccoon.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace testing_support {
namespace {

using namespace game;

class ThiefTest : public TownTest {
protected:
    static Ref<ResourceGenerator> Rent() { return At<ResourceGenerator>("$Home"); }
    static int RentDue() { return Rent()->GetResourceCargo()->GetOccupiedSlotsCount(); }
};

TEST_F(ThiefTest, ARaccoonEmptiesAPileAndThePlayerRunsItDown) {
    Rent()->Generate(24);
    const int coins = Coins();
    const Ref<Raccoon> raccoon = thieves->SpawnRaccoonOnPosition({6, 0, 9});
    EXPECT_EQ(running->GetEventType(), GameEventType::Theif);
    ASSERT_TRUE(RunUntil([] { return RentDue() == 0; }, 10));
    // The pile is empty but the player's coins are unchanged, so the money was stolen and not
    // collected.
    EXPECT_EQ(Coins(), coins);

    PutPlayerAt(raccoon->Position() + Vector3(0, 0, 4));
    Step(3);
    EXPECT_TRUE(raccoon->isFleeing());

    Run("autoplay seconds 12");
    EXPECT_FALSE(raccoon);
    EXPECT_TRUE(thieves->raccoons.empty());
}

TEST_F(ThiefTest, OneThatAPolicemanCaughtVanishesEvenWithThePlayerBesideIt) {
    PutPlayerAt({0, 0, 14});
    RunFor(1);
    const Ref<Raccoon> raccoon = thieves->SpawnRaccoonOnPosition({0, 0, 8});
    Instantiate(LoadTemplate("characters/policeman"), Vector3(-5, 0, 9));
    ASSERT_TRUE(RunUntil([raccoon] { return raccoon->isDead(); }, 10));

    // The player steps up to a raccoon that is already caught, and his presence must not keep it
    // from vanishing.
    PutPlayerAt(raccoon->Position() + Vector3(0, 0, 2));
    EXPECT_TRUE(RunUntil([raccoon] { return !raccoon; }, 6));
    EXPECT_GT(UpgradesLevelService::Get()->exp(), 0);
}

TEST_F(ThiefTest, MoneyInTheAirOutlivesARaccoonThatIsCaughtUnseen) {
    Rent()->Generate(24);
    const Ref<Raccoon> raccoon = thieves->SpawnRaccoonOnPosition({6, 0, 9});
    ASSERT_TRUE(RunUntil([raccoon] { return raccoon->movementModule->SpeedFactor() < 1; }, 10));

    // The pile is counted before the policeman arrives, so coins that leave it after the raccoon
    // is gone still show up as a loss.
    const int before = RentDue();
    Instantiate(LoadTemplate("characters/policeman"), Vector3(10, 0, 7));
    Step(3);
    EXPECT_FALSE(raccoon);
    RunFor(0.6);
    EXPECT_LT(RentDue(), before);
}

TEST_F(ThiefTest, TheEndOfAHoldUpDoesNotRestartABurningBuilding) {
    Rent()->Interrupt(1);
    // The interruption runs out during the five seconds below, but the pause has not been lifted,
    // so production must stay stopped.
    Rent()->PauseProduction(true);
    const int before = RentDue();
    RunFor(5);
    EXPECT_EQ(RentDue(), before);
}

TEST_F(ThiefTest, NoMoreRaccoonsThanPilesAndNoneInView) {
    // Four attempts yield only two raccoons, and the log has to show that a spawn point was
    // lacking.
    for (int attempt = 0; attempt < 4; ++attempt) {
        thieves->SpawnRaccoon();
    }
    EXPECT_EQ(thieves->raccoons.size(), 2U);
    EXPECT_TRUE(Logged("Not have spawn point !"));
    for (const Ref<Node>& raccoon : thieves->raccoons) {
        EXPECT_FALSE(RaccoonEventController::InCameraView({raccoon->Position(), {}}));
    }
}

} // namespace
} // namespace testing_support

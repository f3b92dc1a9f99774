/*
 * Follows a lumberjack camp from its first stock to a full pile, a felled grove and a fire.
 * Workers fell trees and bring logs to the camp's cargo, so the tests steer them by filling or
 * emptying that pile and read the result from the log count, the trees marked done and which
 * workers are shown.
 */
#include "game/characters/workers/Lumberjack.h"

#include "fixtures/StageTest.h"
#include "game/buildings/production/LumberjackHouse.h"
#include "game/buildings/props/Tree.h"
#include "game/resources/ResourcesCargo.h"

namespace testing_support {
namespace {

using namespace game;

class Lumberjacks : public StageTest {
protected:
    Lumberjacks() {
        StartStage("- {name: Camp, template: buildings/lumberjack_house, at: [-8, 0, 0]}");
        camp = At<LumberjackHouse>("$Camp");
        grove = camp->FindAllInChildren<Tree>();
        camp->EnableCollectors(true);
    }

    int Logs() const { return camp->logsCargo->GetOccupiedSlotsCount(); }
    int Felled() const {
        return static_cast<int>(
            std::ranges::count_if(grove, [](auto tree) { return tree->isDone; }));
    }
    bool IsShown(int worker) const { return camp->workers.at(worker)->GetNode()->IsActive(); }

    Ref<LumberjackHouse> camp;
    std::vector<Ref<Tree>> grove;
};

TEST_F(Lumberjacks, FillThePileRestAndGoOnThroughARegrownGrove) {
    camp->Upgrade();
    EXPECT_EQ(Logs(), 10);
    ASSERT_TRUE(RunUntil([&] { return Logs() > 10; }, 25));
    EXPECT_GE(Felled(), 1);

    ASSERT_TRUE(RunUntil([&] { return !camp->logsCargo->HasEmptySlot(); }, 15));
    // A swing already under way may still fell a tree, so the count is taken a second later.
    RunFor(1);
    const int felledWhenFull = Felled();
    RunFor(12);
    EXPECT_EQ(Felled(), felledWhenFull);

    // The condition also empties the pile at each check, which keeps the workers felling until the
    // grove begins to regrow.
    const auto emptyUntilRegrowth = [&] {
        camp->logsCargo->RemoveAllResources();
        return camp->forestReseting();
    };
    ASSERT_TRUE(RunUntil(emptyUntilRegrowth, 70));
    ASSERT_TRUE(RunUntil([&] { return !camp->forestReseting(); }, 2));
    EXPECT_EQ(Felled(), 0);
    EXPECT_TRUE(RunUntil([&] { return Felled() > 0; }, 25));
}

TEST_F(Lumberjacks, AFireSendsThemAwayAndBurnsTheLogsButDoesNotHurryOneWhoseSpotIsTaken) {
    // The player occupies the third worker's spot, which is why worker 2 is still not shown at the
    // end.
    PlayerBehaviour::Get()->host->movementModule->SetPosition(NodeAt("$Third")->Position());
    Step(2);
    camp->Upgrade(true);
    EXPECT_EQ(Logs(), 0) << "a loaded house has had its first logs";
    camp->logsCargo->GenerateResources(camp->log, 8);
    RunFor(2);

    camp->SetFunctionalState(true);
    RunFor(3.5);
    EXPECT_FALSE(IsShown(0));
    // Of the 8 logs at least three must have burnt.
    EXPECT_LE(Logs(), 5);

    camp->SetFunctionalState(false);
    const int saved = Logs();
    EXPECT_TRUE(RunUntil([&] { return Logs() > saved; }, 25));
    EXPECT_TRUE(IsShown(0));
    EXPECT_FALSE(IsShown(2));
}

} // namespace
} // namespace testing_support

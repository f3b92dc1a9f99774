/*
 * Settles one villager next to an unbuilt cafe and watches it walk, wish, visit and hide. The
 * villager's active flag stands for being outdoors, and the mood component holds the current wish.
 * MoveIn has to run first in each test, because it starts the stage and fills the fields the test
 * body uses.
 */
#include "game/characters/villagers/Villager.h"

#include "engine/particles/ParticleSystem.h"
#include "fixtures/StageTest.h"
#include "game/buildings/production/House.h"
#include "game/characters/villagers/CharacterContentmentState.h"

namespace testing_support {
namespace {

using namespace game;

class Villagers : public StageTest {
protected:
    void MoveIn(std::string_view house) {
        StartStage(fmt::format(R"(
- {{name: Home, template: buildings/{}, at: [-8, 0, 0], set: {{Building.startLevel: 0}}}}
- {{name: Cafe, template: buildings/cafe, at: [6, 0, -8]}})",
                               house));
        home = At<House>("$Home");
        villager = home->villagers.at(0);
        // Stays null for a gardener, whose house gives no mood.
        mood = villager->FindInChildren<CharacterContentmentState>();
    }

    float DistanceTo(std::string_view path) const {
        return glm::distance(villager->Position(), NodeAt(path)->Position());
    }

    Ref<House> home;
    Ref<Villager> villager;
    Ref<CharacterContentmentState> mood;
};

TEST_F(Villagers, AWalkerStrollsWaitsForAnUnbuiltCafeAndVisitsItOnceItStands) {
    MoveIn("house");
    ASSERT_TRUE(RunUntil([&] { return DistanceTo("$Far") < 6; }, 30));

    const Ref<Building> cafe = At<Building>("$Cafe");
    // Open collectors make the cafe something to wish for although it is not built; the villager
    // then waits outside until the upgrade.
    cafe->EnableCollectors(true);
    ASSERT_TRUE(RunUntil([&] { return mood->GetCurrentEntertainment() != nullptr; }, 31));
    ASSERT_TRUE(RunUntil([&] { return DistanceTo("$Cafe/Door") < 6; }, 15));
    RunFor(3);
    EXPECT_TRUE(villager->GetNode()->IsActive());

    cafe->Upgrade();
    ASSERT_TRUE(RunUntil([&] { return !villager->GetNode()->IsActive(); }, 12));
    ASSERT_TRUE(RunUntil([&] { return villager->GetNode()->IsActive(); }, 2));
    EXPECT_FALSE(mood->GetCurrentEntertainment());
    EXPECT_TRUE(RunUntil([&] { return DistanceTo("$Far") < 6; }, 11));
}

TEST_F(Villagers, AGardenerHidesFromEveryFireAndKeepsOnePairOfShears) {
    MoveIn("house_trimming");
    EXPECT_FALSE(mood);

    for (const double seconds : {1.0, 0.1}) {
        home->SetFunctionalState(true);
        RunFor(seconds);
        // The villager takes some time to get indoors: after 1 s it is hidden, but a fire of 0.1 s
        // ends before that. Both rounds must leave it with a single particle system.
        EXPECT_EQ(villager->GetNode()->IsActive(), seconds < 0.35);
        home->SetFunctionalState(false);
        RunFor(1);
        EXPECT_TRUE(villager->GetNode()->IsActive());
    }
    EXPECT_EQ(villager->FindAllInChildren<ParticleSystem>().size(), 1U);
}

TEST_F(Villagers, TheMoodSheetChangesOnlyWhatItSaysProperly) {
    MoveIn("house");
    At<Building>("$Cafe")->EnableCollectors(true);
    const auto wishesWithinASecond = [&](std::string_view states) {
        mood->LoadDataFromRemote(fmt::format(R"({{"Level_1": {}}})", states));
        // Setting the state again starts a new wait with the values just loaded; a rejected sheet
        // leaves the longer authored wait, so no wish comes within the second.
        mood->SetState(CharacterContentmentState::ContentmentState::None);
        return RunUntil([&] { return mood->GetCurrentEntertainment() != nullptr; }, 1);
    };

    for (const char* states :
         {"{", "3", R"({"None": 0})", R"({"none": {}})", R"({"None": {"Min": "soon"}})"}) {
        EXPECT_FALSE(wishesWithinASecond(states)) << states;
    }
    EXPECT_TRUE(wishesWithinASecond(R"({"Bored": {}, "None": {"Max": 0.5}})"));
}

} // namespace
} // namespace testing_support

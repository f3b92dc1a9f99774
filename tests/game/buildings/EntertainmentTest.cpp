/*
 * Starts the vehicle gallery for each test and checks its venues: the offers drawn from the wish
 * list, what a leaving visitor pays into the cafe's safe, and the bank's bonus to generators. The
 * wish list is a loaded asset, so the first test can hold it across a scene load and see what it
 * still offers.
 */
#include "fixtures/GameTest.h"
#include "game/buildings/entertainment/EntertainmentBuilding.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/resources/intakes/ResourcesContainer.h"

#include <set>

namespace testing_support {
namespace {

using namespace game;

class Entertainment : public GameTest {
protected:
    void SetUp() override {
        Start("gallery/vehicles");
        Step();
    }
};

TEST_F(Entertainment, EveryOfferHasItsTurnAndNoneOutlivesItsStage) {
    const auto wishes = Assets::Load<EntertainmentController>("entertainment/Wishes");
    for (const auto& venue : Scenes::FindAll<EntertainmentBuilding>()) {
        venue->EnableCollectors(true);
    }

    // Names repeated within the round collapse in the set, so a size of 4 needs four different
    // offers.
    std::set<std::string> drawn;
    for (int draw = 0; draw < wishes->GetAvailbleEntertainmentsCount(); ++draw) {
        drawn.insert(wishes->GetEntertainment()->GetName());
    }
    EXPECT_EQ(drawn.size(), 4U);
    EXPECT_TRUE(wishes->GetEntertainment()->GetEntertainmentBuilding());

    Scenes::Load("gallery/vehicles");
    Step(3);
    EXPECT_FALSE(wishes->GetEntertainment());
}

TEST_F(Entertainment, VisitorsPayThreeCrystalsUntilTheSafeIsFull) {
    const Ref<ResourcesContainer> safe = At<ResourcesContainer>("World/Cafe/Safe");
    // Three crystals per exit give 3, 6 and 9; the fourth exit would make 12 but stops at 10, and
    // the fifth adds nothing.
    for (const int expected : {3, 6, 9, 10, 10}) {
        At<CharacterEnter>("World/Cafe/Door")->onCharacterExit(PlayerBehaviour::Get()->host);
        RunFor(0.5);
        EXPECT_EQ(safe->Count(), expected);
    }
    EXPECT_TRUE(safe->GetNode()->IsActive());
}

TEST_F(Entertainment, TheBankRaisesOnlyTheGeneratorsInItsRange) {
    EXPECT_EQ(At<ResourceGenerator>("World/Bank")->productionCoeff, 1.25f);
    EXPECT_EQ(At<ResourceGenerator>("World/Cafe")->productionCoeff, 1);
}

} // namespace
} // namespace testing_support

/*
 * Checks which stage comes next: through the list once, then in repetitions, in order or shuffled.
 * Each small scene carries its own LevelLoadSystem, so progress passes from stage to stage and
 * over a restart through stored preferences. Play runs the cycle of loading, stepping and
 * completing, and returns the scenes as one string to compare.
 */
#include "engine/platform/Preferences.h"
#include "framework/stages/LevelLoadSystem.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Nerith::Core {
namespace {

class StageListTest : public testing_support::AppTest {
protected:
    /// Stage b does not repeat, c is not counted, and d keeps its place.
    void StartWith(std::string_view loopType) {
        Provide("assets/Stages.yaml", fmt::format(R"(
type: StagesDatabase
loopType: {}
stagesPacks:
  - stageData: [a, {{scene: b, exludeFromLoop: true}}, {{scene: c, exludeFromCount: true}},
                {{scene: d, exludeFromShuffle: true}}, e]
)",
                                                  loopType));

        const std::string scene = "- {name: Loader, components: {LevelLoadSystem: Stages}}";
        for (const char name : std::string_view("abcde")) {
            Provide(fmt::format("scenes/{}.yaml", name), scene);
        }
        StartScene(scene);
    }

    // Found anew on each call, because every stage loaded brings its own loader.
    static Ref<LevelLoadSystem> Loader() { return At<LevelLoadSystem>("Loader"); }

    /// Wins so many stages, and gives their scenes.
    std::string Play(int count) {
        std::string played;
        for (int stage = 0; stage < count; ++stage) {
            Loader()->LoadNextLevel();
            Step(2);
            played += Scenes::ActivePath();
            Loader()->CompleteLevel();
            // Completing the same stage again must make no difference, or Play would skip stages.
            Loader()->CompleteLevel();
        }
        return played;
    }
};

TEST_F(StageListTest, RepetitionsInOrderSkipWhatDoesNotRepeat) {
    StartWith("Repeat");
    EXPECT_EQ(Play(5), "abcde");
    EXPECT_EQ(Loader()->loopsCount(), 0);
    EXPECT_EQ(Preferences::GetInt("Stage"), 5);

    // Stages 6 to 9 are the first repetition, without b, and stage 10 opens the second, which
    // gives 2 loops. Of the ten played, c came twice and is not counted, so the number is 8.
    EXPECT_EQ(Play(5), "acdea");
    EXPECT_EQ(Loader()->loopsCount(), 2);
    EXPECT_EQ(Loader()->currentStageNumber(), 8);
    EXPECT_FALSE(Preferences::HasKey("MixedStagesQueue"));
}

TEST_F(StageListTest, ShuffledRepetitionsPlayEachStageOnceAndLast) {
    StartWith("Mix");
    Play(5);

    std::set<std::string> orders;
    for (int loop = 0; loop < 8; ++loop) {
        const std::string order = Play(4);
        EXPECT_THAT(order, testing::UnorderedElementsAre('a', 'c', 'd', 'e'));
        // Without b, d is third in the list, and shuffling leaves it there.
        EXPECT_EQ(order[2], 'd');
        orders.insert(order);
    }
    // The other three can be ordered in 6 ways; eight passes have to show at least two of them.
    EXPECT_GT(orders.size(), 1U);

    const std::string queue = Preferences::GetString("MixedStagesQueue");
    const std::string scene = Scenes::ActivePath();
    Restart();
    // A restart plays the last stage again, from the same stored queue, instead of drawing a new
    // order.
    EXPECT_EQ(Play(1), scene);
    EXPECT_EQ(Preferences::GetString("MixedStagesQueue"), queue);
}

TEST_F(StageListTest, BadStoredValuesStillLeadToAStage) {
    struct Case {
        int stored;
        const char* queue;
        int id;
        const char* scene;
    };

    // Stage 8 is the third of the first repetition, the place that d keeps, so the scene is known
    // even when a bad queue is replaced by a new shuffle. Stage numbers out of range lead back to
    // the first stage.
    const Case cases[]{
        {0, "", 1, "a"},
        {-7, "", 1, "a"},
        {2'000'000'000, "", 1, "a"},
        {8, "1,,x", 8, "d"},
        {8, "0,1,2,3,4,5,6,7", 8, "d"},
        {8, "0,1,2,3,4,5,6,7,-1,9", 8, "d"},
    };

    StartWith("Mix");
    for (const Case& bad : cases) {
        Preferences::SetInt("Stage", bad.stored);
        Preferences::SetString("MixedStagesQueue", bad.queue);
        Restart();

        const std::string scene = Play(1);
        EXPECT_EQ(Loader()->currentStageID(), bad.id) << bad.stored;

        // A queue cut off in mid-pass cannot keep every stage in its place.
        EXPECT_TRUE(scene == bad.scene || std::string_view(bad.queue).ends_with('7')) << bad.queue;
    }
}

TEST_F(StageListTest, ThereIsNoStageBeforeTheFirst) {
    StartWith("Mix");
    Loader()->SetPreviousLevel();
    EXPECT_EQ(Play(1), "a");
}

TEST_F(StageListTest, AListThatCannotRepeatIsRejected) {
    Provide("assets/Empty.yaml", "type: StagesDatabase");
    Provide(
        "assets/Once.yaml",
        "{type: StagesDatabase, stagesPacks: [{stageData: [{scene: a, exludeFromLoop: true}]}]}");

    // Once the list has been played, either asset would leave nothing to repeat, so loading it
    // already fails.
    EXPECT_THROW(Assets::Load<StagesDatabase>("Empty"), DataError);
    EXPECT_THROW(Assets::Load<StagesDatabase>("Once"), DataError);
}

} // namespace
} // namespace Nerith::Core

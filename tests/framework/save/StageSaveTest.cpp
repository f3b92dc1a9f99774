/*
 * Checks how a stage's components are written to one stored record and read back. SavedTally
 * stands for a component with state, and the scene holds four of them with different orders. Enter
 * loads the stage through the level loader and then hands the stored data to its components;
 * SaveData writes the record. The tests damage the record or make a component fail between those
 * two, and look at what survives.
 */
#include "engine/platform/Preferences.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/save/SaveComponentsResolver.h"
#include "framework/user/User.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Saves a number, and cannot save a negative one.
class SavedTally final : public Component, public ISaveComponent {
public:
    static void Describe(Type<SavedTally>& type) {
        type.Field("order", &SavedTally::order);
        type.Field("saveable", &SavedTally::saveable);
    }

    int GetSaveOrder() const override { return order; }
    bool IsSaveable() const override { return saveable; }
    void Load(const std::string& data) override { count = ParseJson(data).AsInt(); }

    // The throw gives the tests a component that fails in the middle of a save.
    std::string Save() const override {
        return count >= 0 ? std::to_string(count) : throw std::logic_error("negative");
    }

    int order = 0;
    bool saveable = true;
    int count = 0;
};

SKERRY_REGISTER(SavedTally);

// The bare numbers set the save order. Both Twins share a name and an order, so their keys need
// something more to tell them apart.
constexpr const char* savedStage = R"(
- {name: Services, components: {DiNodeExternal: , LevelLoadSystem: Stages, SaveComponentsResolver: }}
- name: Land
  children:
    - {name: Late, components: {SavedTally: 5}}
    - {name: Twin, components: {SavedTally: 1}}
    - {name: Twin, active: false, components: {SavedTally: 1}}
    - {name: Fixed, components: {SavedTally: {order: -1, saveable: false}}}
)";

class StageSaveTest : public testing_support::AppTest {
protected:
    StageSaveTest() {
        Provide("assets/Stages.yaml", "{type: StagesDatabase, stagesPacks: [{stageData: [land]}]}");
        Provide("scenes/land.yaml", savedStage);
        StartScene(savedStage);
    }

    static Ref<SaveComponentsResolver> Resolver() { return At<SaveComponentsResolver>("Services"); }
    // Looks the component up anew on each call, because entering the stage again replaces the
    // scene's nodes.
    static Ref<SavedTally> Tally(int index) {
        return NodeAt("Land")->Child(index)->Find<SavedTally>();
    }
    static std::string Stored() { return Preferences::GetString("Save Data_1"); }

    void Enter() {
        DiNodeExternal::Get<ILevelLoader>()->LoadNextLevel();
        Step(2);
        // Loading the data comes after the steps, as the components of the new scene have to exist
        // first.
        Resolver()->LoadDataToComponents();
    }

    // Stands for an object created while playing: it is saved under a key of its own, and gets its
    // stored value when it registers.
    static Ref<SavedTally> RegisterPlayer() {
        const Ref<SavedTally> player = Node::Create("Body")->AddComponent<SavedTally>();
        Resolver()->RegisterSaveComponent("Player", player);
        return player;
    }
};

TEST_F(StageSaveTest, AStageOpenedDirectlyIsNotWritten) {
    // Enter is not called here, so the stage was not reached through the loader and no record may
    // appear.
    User::GetData()->SaveData();
    EXPECT_FALSE(Preferences::HasKey("Save Data_1"));
}

TEST_F(StageSaveTest, WritesEveryComponentInOrderAndLoadsTheSaveableOnes) {
    Enter();
    EXPECT_TRUE(Resolver()->IsNewSave());
    for (int index = 0; index < 4; ++index) {
        Tally(index)->count = index + 1;
    }
    RegisterPlayer()->count = 9;
    User::GetData()->SaveData();

    // Sorted by order: Fixed at -1, Player at the default 0, the Twins at 1 in scene order, Late
    // at 5. Fixed is written although it is not saveable.
    EXPECT_EQ(Stored(), R"({"saveStage":1,"newSave":false,"saveDatas":[)"
                        R"({"key":"Land/Fixed:SavedTally","data":"4","addedRuntime":false},)"
                        R"({"key":"Player","data":"9","addedRuntime":true},)"
                        R"({"key":"Land/Twin:SavedTally","data":"2","addedRuntime":false},)"
                        R"({"key":"Land/Twin:SavedTally#2","data":"3","addedRuntime":false},)"
                        R"({"key":"Land/Late:SavedTally","data":"1","addedRuntime":false}]})");

    Restart();
    Enter();
    EXPECT_FALSE(Resolver()->IsNewSave());
    // Fixed was stored as 4 but stays at 0, since a component that is not saveable is not loaded.
    EXPECT_THAT((std::array{Tally(0)->count, Tally(1)->count, Tally(2)->count, Tally(3)->count}),
                ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(RegisterPlayer()->count, 9);
    // The Player entry had no component when the stage was entered. As it is marked addedRuntime,
    // that is no failure.
    EXPECT_FALSE(Logged("Load object"));
}

TEST_F(StageSaveTest, BadEntriesAreLoggedAndTheRestLoad) {
    // One entry has no component, one has data that does not parse, and one holds an array where a
    // number is needed. The last fails only when the player registers.
    Preferences::SetString("Save Data_1", R"({"saveDatas":[{"key":"Sunk","data":"1"},
        {"key":"Land/Twin:SavedTally","data":"{"}, {"key":"Land/Late:SavedTally","data":"7"},
        {"key":"Player","data":"[]","addedRuntime":true}]})");
    Enter();
    RegisterPlayer();

    EXPECT_EQ(Tally(0)->count, 7);
    EXPECT_TRUE(Logged("Load object with ID Sunk failed:no component"));
    EXPECT_TRUE(Logged("Load object with ID Land/Twin:SavedTally failed:"));
    EXPECT_TRUE(Logged("Load object with ID Player failed: "));
}

TEST_F(StageSaveTest, EachUnreadableRecordIsKeptAsideUpToABoundAndReplaced) {
    std::vector<std::string> damage = {"{\"saveStage\":", "[1]", "{\"saveDatas\":7}", "\xff\xfe"};
    // These bring the list to nine records, one more than the eight that are kept.
    for (int number = 5; number <= 9; ++number) {
        damage.push_back(fmt::format("[{}]", number));
    }

    for (std::size_t index = 0; index < damage.size(); ++index) {
        // Read twice, as after a kill before the next save, it is kept once.
        for (int read = 0; read < 2; ++read) {
            Preferences::SetString("Save Data_1", damage[index]);
            Enter();
            EXPECT_TRUE(Resolver()->IsNewSave());
        }

        User::GetData()->SaveData();
        // The first copy has no number, the second ends in #2. If the repeated read made a second
        // copy, later records would be found under the wrong number.
        const std::string side = index == 0 ? "Unreadable Save Data_1"
                                            : fmt::format("Unreadable Save Data_1 #{}", index + 1);
        EXPECT_EQ(Preferences::GetString(side), index < 8 ? damage[index] : "") << side;
        // The new record holds the scene's four tallies; no player is registered here.
        EXPECT_EQ(FromJson<GameSave>(Stored()).saveDatas.size(), 4U);
    }
    EXPECT_EQ(Preferences::GetString("Unreadable Save Data_1"), damage.front());
    EXPECT_TRUE(Logged("is not kept"));
}

TEST_F(StageSaveTest, AComponentThatFailsToSaveKeepsItsLastEntry) {
    Enter();
    Tally(1)->count = 6;
    User::GetData()->SaveData();

    // The second save fails for this component alone: its entry stays at 6 while its neighbour's
    // moves on to 8.
    Tally(1)->count = -1;
    Tally(0)->count = 8;
    User::GetData()->SaveData();
    EXPECT_EQ(TakeFaults(), 1);

    Enter();
    EXPECT_EQ(Tally(1)->count, 6);
    EXPECT_EQ(Tally(0)->count, 8);
}

} // namespace
} // namespace Nerith::Core

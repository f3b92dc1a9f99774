#include "engine/base/Json.h"
#include "engine/base/ProcessorTime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Content.h"
#include "engine/ui/TextLabel.h"
#include "fixtures/Journal.h"
#include "fixtures/StageTest.h"
#include "framework/input/UserInput.h"
#include "framework/localization/FindLocalizationText.h"
#include "framework/screens/UIManager.h"
#include "game/buffs/BuffBase.h"
#include "game/buffs/BuffCollection.h"
#include "game/characters/player/CarriedInPlay.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/screens/BuildingTutorialPopup.h"
#include "game/stage/BuildingsProgressTracker.h"
#include "game/stage/LevelChunk.h"
#include "game/stage/LevelFinishService.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "sdk/core/ZorvanKit.h"
#include "sim/Snapshot.h"
#include "sim/autoplay/Autoplayer.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;

class FirstStage : public StageTest {
protected:
    static Value StoredStage() { return ParseJson(Preferences::GetString("Save Data_1")); }

    /// Rewrites the stored entries of the stage, and flushes them.
    static void ChangeStoredEntries(const std::function<void(Value& entry)>& change) {
        Value stage = StoredStage();
        Value entries = Value::List();
        for (Value entry : stage["saveDatas"].Items()) {
            change(entry);
            entries.Append(entry);
        }
        stage.Set("saveDatas", entries);
        Preferences::SetString("Save Data_1", WriteJson(stage));
        Preferences::Flush();
    }

    /// What is stored of buildings, islands, payments, piles and the stack, by key.
    static Value StoredProgress() {
        Value progress = Value::Map();
        const Value stage = StoredStage();
        for (const Value& entry : stage["saveDatas"].Items()) {
            // A workshop's feeding pad is written, but by design never loaded; so is a delivery's
            // order, which ends with the game.
            const std::string& key = entry["key"].AsText();
            if (key.ends_with("Input:ResourcesCollector") ||
                key.ends_with("Doorstep/Order:ResourcesCollector")) {
                continue;
            }
            const Value data = ParseJson(entry["data"].AsText());

            // The player comes back at a spawn point, and not where they stood.
            progress.Set(entry["key"].AsText(),
                         entry["key"] == "Player" ? data["resourceData"] : data);
        }
        return progress;
    }

    /// Up to the frame in which the stage's save has been applied, and nothing else has happened.
    void RestartUntilLoaded() {
        Restart();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::actualWorld); }, 10));
        Sim().GetApp().SetInBackground(true);
    }

    /// He joins the stage's save on his first frame, which may come after his node is active.
    void AwaitStoredPlayer() {
        const auto isStored = [] {
            User::GetData()->SaveData();
            return std::ranges::any_of(StoredStage()["saveDatas"].Items(),
                                       [](const Value& entry) { return entry["key"] == "Player"; });
        };
        ASSERT_TRUE(RunUntil(isStored, 10));
    }

    void PlayUntilIslandIsBought() {
        sim::Autoplayer(Sim()).PlayUntil([] { return At<LevelChunk>("$Island_2")->isUnlocked; });
    }
};

TEST_F(FirstStage, TheAutoplayerBuildsItsWayToTheSecondIslandAndWalksOntoIt) {
    StartGame();
    PlayUntilIslandIsBought();
    EXPECT_TRUE(At<Building>("$Sawmill")->IsBuilt());

    Run("autoplay seconds 8\nwalk $Island_2/Spawns/Spawn_1");
    EXPECT_NEAR(PlayerBehaviour::Get()->Position().y, 0, 0.1f);
}

TEST_F(FirstStage, ACarelessPlayerStillBuildsItsWayToTheSecondIsland) {
    StartGame();
    sim::Autoplayer player(Sim());
    player.BeCareless(7);
    player.PlayUntil([] { return At<LevelChunk>("$Island_2")->isUnlocked; });

    EXPECT_TRUE(At<Building>("$Sawmill")->IsBuilt());
    EXPECT_TRUE(Logged("carelessly pay for"));
    EXPECT_TRUE(Logged("tap at"));
}

// Logs in the hands, a sawmill with no room at either end, and nowhere yet to sell: the exchanger
// is bought with money alone, so that there is always a way on.
TEST_F(FirstStage, AStackOfLogsWithNowhereToGoIsNoDeadEnd) {
    StartGame();
    Run("call $Lumberjacks Building.Upgrade\ncall $House_1 Building.Upgrade\n"
        "call $Sawmill Building.Upgrade\nwait 3");
    for (const std::string_view path : {"$Sawmill/Input/Pile", "$Sawmill/Planks"}) {
        const Ref<ResourcesCargo> pile = At<ResourcesCargo>(path);
        while (pile->HasEmptySlot()) {
            pile->AddResource(pile->resourceType()->CreateModel(), ResourceMoveType::linear);
        }
    }
    Give("Log", Carried()->maxResourcesCapacity() - Carried()->GetResourceCount(false));

    sim::Autoplayer(Sim()).PlayUntil([] { return At<Building>("$House_2")->IsBuilt(); });
    EXPECT_TRUE(At<Building>("$Exchanger")->IsBuilt());
}

TEST_F(FirstStage, BuildingInfoSpeaksThePlayersLanguage) {
    StartGame();
    FindLocalizationText::Instance->ChangeLanguage(static_cast<int>(ZorvanKitLanguage::German));
    UIManager::GetModule<BuildingTutorialPopup>()->FillInfo(At<Building>("$FireStation")->infoData);

    EXPECT_EQ(At<TextLabel>("$BuildingTutorialPopup/Panel/Ribbon/Text")->Text(), "FEUERWACHE");
    EXPECT_EQ(At<TextLabel>("$BuildingTutorialPopup/Panel/Description")->Text(),
              "IHRE MANNSCHAFT RÜCKT ZU JEDEM BRAND AUS");
}

TEST_F(FirstStage, TheScriptAsksForCarelessPlayByName) {
    StartGame();
    EXPECT_NO_THROW(Run("autoplay seconds 0.5 careless"));
    EXPECT_ANY_THROW(Run("autoplay seconds 0.5 sloppily"));
}

TEST_F(FirstStage, QuittingAtAnyMomentLosesAndGainsNothing) {
    StartGame();
    for (const int seconds : {3, 21, 47, 130}) {
        Run(fmt::format("autoplay seconds {}", seconds));
        User::GetData()->SaveData();
        const Value before = StoredProgress();
        const int coins = Coins();

        // Going to the background saves again.
        RestartUntilLoaded();
        const Value after = StoredProgress();
        for (const auto& [key, data] : before.Members()) {
            EXPECT_EQ(WriteJson(after[key]), WriteJson(data)) << key << " after " << seconds;
        }
        EXPECT_EQ(Coins(), coins);
        Run("foreground");
    }
}

TEST_F(FirstStage, ABridgeKeepsItsLevelAndALoadReportsNothing) {
    StartGame();
    Run("call $Sign_2 Building.Upgrade");
    const std::size_t reported = TrackedEvents("level_completed").size();

    RestartGame();
    RestartGame();
    EXPECT_EQ(At<Building>("$Island_2/Bridge")->buildingLevel(), 0);
    EXPECT_EQ(TrackedEvents("level_completed").size(), reported);
}

TEST_F(FirstStage, AnIslandComesOutOfItsMistOnlyOnce) {
    const auto isMisty = [] { return At<ParticleSystem>("$Island_2/Mist")->HasLife(); };
    StartGame();
    EXPECT_FALSE(isMisty());

    Run("call $Sign_2 Building.EnableCollectors false");
    EXPECT_TRUE(isMisty());
    RunFor(3);
    Run("call $Sign_2 Building.EnableCollectors false");
    EXPECT_FALSE(isMisty());
}

TEST_F(FirstStage, ADamagedEntryFailsAlone) {
    StartGame();
    Run("call $Lumberjacks Building.Upgrade\ncall $House_1 Building.Upgrade\nwait 6");
    User::GetData()->SaveData();

    ChangeStoredEntries([](Value& entry) {
        if (entry["key"] == "Player") {
            entry.Set("data",
                      R"({"resourceData":[{"resourceName":"Log"},{"resourceName":"Jam"}]})");
        } else if (entry["key"].AsText().find("Lumberjacks:") != std::string::npos) {
            entry.Set("data", R"({"level":2000000000})");
        } else if (entry["key"].AsText().find("Sawmill:") != std::string::npos) {
            entry.Set("data", R"({"level":-7})");
        }
    });

    CrashAndRestart();
    AwaitStage();
    EXPECT_TRUE(Logged("1 of the 2 entries of the carried goods were left out, the first for the "
                       "unknown kind 'Jam'"));
    EXPECT_EQ(CountCarried("Log"), 1);
    EXPECT_FALSE(At<Building>("$Lumberjacks")->IsBuilt());
    EXPECT_TRUE(At<Building>("$House_1")->IsBuilt());
    EXPECT_TRUE(Logged("failed:no building has the level -7"));
    EXPECT_FALSE(At<Building>("$Sawmill")->IsBuilt());
}

// The stage's count of built buildings is read as it was stored, and each completion adds one to
// it. A building stored at a level that none has is left out: a ruin again, counted by nothing.
TEST_F(FirstStage, TheStagesCountOfBuildingsIsReadAsStored) {
    const auto counted = [] {
        EXPECT_EQ(Preferences::GetInt("Local Buildings Complete Level"),
                  BuildingsProgressTracker::instance->currentLevelLocal);
        return BuildingsProgressTracker::instance->currentLevelLocal;
    };
    StartGame();
    for (const int stored : {-1, -2, -5, -7, std::numeric_limits<int>::min(), 2000000000}) {
        Run("call $Lumberjacks Building.Upgrade\ncall $House_1 Building.Upgrade");
        ASSERT_EQ(counted(), 2) << stored;
        ChangeStoredEntries([stored](Value& entry) {
            if (entry["key"].AsText().find("Lumberjacks:") != std::string::npos) {
                entry.Set("data", fmt::format(R"({{"level":{}}})", stored));
            }
        });

        CrashAndRestart();
        AwaitStage();
        ASSERT_FALSE(At<Building>("$Lumberjacks")->IsBuilt()) << stored;
        EXPECT_TRUE(At<Building>("$House_1")->IsBuilt()) << stored;
        EXPECT_EQ(counted(), 2) << stored;
        EXPECT_EQ(Logged(fmt::format("failed:no building has the level {}", stored)), stored != -1)
            << stored;
        Run("call $Lumberjacks Building.Upgrade");
        EXPECT_EQ(counted(), 3) << stored;

        // The next round begins with a bare stage.
        Preferences::DeleteKey("Save Data_1");
        Preferences::Flush();
        CrashAndRestart();
        AwaitStage();
    }
}

// A boost or an advert lets him carry more than his capacity, and each way of ending the game
// keeps all of it, in its order.
TEST_F(FirstStage, WhatHeCarriesPastHisCapacityComesBackWhole) {
    const auto storedStack = [] {
        User::GetData()->SaveData();
        const Value stage = StoredStage();
        for (const Value& entry : stage["saveDatas"].Items()) {
            if (entry["key"] == "Player") {
                return WriteJson(ParseJson(entry["data"].AsText())["resourceData"]);
            }
        }
        return std::string();
    };
    StartGame();
    ASSERT_TRUE(RunUntil([] { return PlayerBehaviour::Get()->GetNode()->IsActive(); }, 10));
    // He joins the stage's save on his first frame, which may come after his node is active.
    ASSERT_TRUE(RunUntil([&] { return !storedStack().empty(); }, 10));
    const int capacity = Carried()->maxResourcesCapacity();
    Carried()->SetDynamicCapacity(true);
    Give("Log", capacity + 20);
    Give("Plank", 1);
    Carried()->SetDynamicCapacity(false);
    const std::string stored = storedStack();

    for (const Ending ending : {Ending::Quit, Ending::Kill, Ending::KillInBackground}) {
        EndAndRestart(ending);
        EXPECT_EQ(CountCarried("Log"), capacity + 20);
        EXPECT_EQ(CountCarried("Plank"), 1);
        EXPECT_FALSE(Carried()->AddResource(ResourceData::Named("Log")->CreateModel(),
                                            ResourceMoveType::linear))
            << "Nothing more until he is below his capacity";
        EXPECT_EQ(storedStack(), stored);
    }
}

// A kind that is no more costs only its own item: what he carried around it comes back, and he
// stands where he stood.
TEST_F(FirstStage, AnUnknownCarriedKindCostsOnlyItsOwnItem) {
    StartGame();
    AwaitStoredPlayer();
    const Vector3 stood =
        LevelChunk::GetFarestPoint(PlayerBehaviour::Get()->Position())->Position();
    ASSERT_GT(glm::distance(PlayerBehaviour::Get()->Position(), stood), 2);

    const std::pair<std::string_view, int> cases[] = {
        {R"([{"resourceName":"Plank"},{"resourceName":"Unobtainium"},{"resourceName":"Plank"}])",
         2},
        {R"([{"resourceName":"Unobtainium"},{"resourceName":"Plank"}])", 1},
        {R"([{"resourceName":"Plank"},{"resourceName":""},{}])", 1},
        {R"([{"resourceName":"Unobtainium"}])", 0},
    };
    for (const auto& [carried, planks] : cases) {
        ChangeStoredEntries([&](Value& entry) {
            if (entry["key"] == "Player") {
                entry.Set("data", fmt::format(R"({{"builderPosition":{{"x":{},"y":{},"z":{}}},)"
                                              R"("resourceData":{}}})",
                                              stood.x, stood.y, stood.z, carried));
            }
        });
        CrashAndRestart();
        AwaitStage();
        EXPECT_EQ(CountCarried("Plank"), planks) << carried;
        EXPECT_EQ(Carried()->GetResourceCount(), planks) << carried;
        EXPECT_LT(glm::distance(PlayerBehaviour::Get()->Position(), stood), 0.5f) << carried;
        EXPECT_FALSE(Logged("Load object with ID Player failed")) << carried;
    }
}

// With the larger backpack on, the bike adds half of that larger capacity, and an advert's reward
// comes on top: all that he carried so comes back.
TEST_F(FirstStage, WhatTheBoostsAndAnAdvertLetHimCarryComesBack) {
    StartGame();
    AwaitStoredPlayer();
    const Ref<BuffCollection> buffs = PlayerBehaviour::Get()->buffCollection();
    for (const std::string_view boost : {"buffs/Capacity", "buffs/Bike"}) {
        buffs->AddBuff(Assets::Copy(Assets::Load<BuffBase>(boost), buffs));
    }
    const int boosted = Carried()->maxResourcesCapacity();
    Give("Plank", boosted + 5);
    ASSERT_EQ(CountCarried("Plank"), boosted);

    const int reward = TakeTheLumberjacksAdvertReward();
    ASSERT_EQ(CountCarried("Log"), reward);
    User::GetData()->SaveData();
    Preferences::Flush();

    CrashAndRestart();
    AwaitStage();
    EXPECT_EQ(CountCarried("Plank"), boosted);
    EXPECT_EQ(CountCarried("Log"), reward);
    EXPECT_FALSE(Logged("that play can carry"));
}

// What he carried comes back as far as play could have made it: his capacity at his grades, with
// what the boosts and an advert's reward add. Past that it is left out with one warning, and even
// then the stack is laid out once, so that a store of thousands loads about as fast as a few. The
// loads are timed by this thread's processor time, and against each other, so that neither a busy
// machine nor a slower build (the sanitizers') decides it.
TEST_F(FirstStage, CarriedGoodsComeBackAsFarAsPlayCanCarryAndFast) {
    StartGame();
    AwaitStoredPlayer();
    const int capacity = Carried()->maxResourcesCapacity();
    const int most = MostCarriedInPlay(*PlayerBehaviour::Get()->host);
    const int advert = 60; // "+60" logs beside the first sawmill.
    ASSERT_GE(most, capacity + advert + 100);

    const auto loadSeconds = [&](int stored) {
        ChangeStoredEntries([stored](Value& entry) {
            if (entry["key"] == "Player") {
                std::string carried;
                for (int item = 0; item < stored; ++item) {
                    carried += item == 0 ? "" : ",";
                    carried += R"({"resourceName":"Plank"})";
                }
                entry.Set("data", fmt::format(R"({{"resourceData":[{}]}})", carried));
            }
        });
        const int warnings = TimesLogged("that play can carry; they are left out");
        const double start = ThreadProcessorSeconds();
        CrashAndRestart();
        AwaitStage();
        const double took = ThreadProcessorSeconds() - start;
        EXPECT_EQ(CountCarried("Plank"), std::min(stored, most)) << stored;
        EXPECT_EQ(TimesLogged("that play can carry; they are left out"),
                  warnings + (stored > most ? 1 : 0))
            << stored;
        return took;
    };

    for (const int stored : {capacity, capacity + advert, most, most + 1}) {
        loadSeconds(stored);
    }
    const double few = loadSeconds(15);
    const double thousands = loadSeconds(3000);
    EXPECT_LT(thousands, few * 2) << few << " s for 15, " << thousands << " s for 3000";
}

TEST_F(FirstStage, OneSeedGivesOneRun) {
    std::vector<std::string> hashes;
    for (int run = 0; run < 2; ++run) {
        run == 0 ? Start() : CrashAndRestart();
        Run("wait 4\nautoplay seconds 40");
        hashes.push_back(sim::StateHash());
        Preferences::DeleteAll();
        Preferences::Flush();
    }
    EXPECT_EQ(hashes.front(), hashes.back());
}

TEST_F(FirstStage, AStepCompletesThoughItsSharesDoNotAddUpToOne) {
    constexpr int counted = 12;
    std::string nodes = "- {name: Prize, components: {Building: }}\n";
    std::string list;
    for (int index = 0; index < counted; ++index) {
        nodes += fmt::format("- {{name: B{}, components: {{Building: }}}}\n", index);
        list += fmt::format("$B{}, ", index);
    }
    StartStage(
        nodes +
        "- {name: Order, components: {OpenBuildingsSequenceController: [{buildingsToUpgrade: [" +
        list + "], enableBuilding: [{building: $Prize, enableType: EnableAndUpgrade}]}]}}");

    for (int index = 0; index < counted; ++index) {
        EXPECT_FALSE(At<Building>("$Prize")->IsBuilt());
        At<Building>(fmt::format("$B{}", index))->Upgrade();
    }
    EXPECT_EQ(At<Building>("$Prize")->buildingLevel(), 0);
    EXPECT_ANY_THROW(At<OpenBuildingsSequenceController>("$Order")->Load(R"({"level":2})"));
}

TEST_F(FirstStage, AStepStoredBehindItsBuildingsOrOutOfRangeIsPassedOnLoad) {
    StartOnlyStage(R"(
- {name: A, components: {Building: }}
- {name: B, components: {Building: {disableCollectors: true}}}
- {name: C, components: {Building: {disableCollectors: true}}}
- {name: D, components: {Building: {disableCollectors: true}}}
- name: Steps
  components:
    OpenBuildingsSequenceController:
      requriments:
        - {buildingsToUpgrade: [$A], enableBuilding: [$B]}
        - {enableBuilding: [$C]}
        - {enableBuilding: [$D]}
)");
    At<Building>("$A")->Upgrade();
    At<Building>("$B")->Upgrade();
    const auto storedStep = [] {
        User::GetData()->SaveData();
        const Value stage = StoredStage();
        for (const Value& entry : stage["saveDatas"].Items()) {
            if (entry["key"].AsText().ends_with(":OpenBuildingsSequenceController")) {
                return ParseJson(entry["data"].AsText())["level"].AsInt();
            }
        }
        return -100;
    };
    ASSERT_EQ(storedStep(), 2);

    for (const int stored : {0, 1, -7, 5}) {
        ChangeStoredEntries([stored](Value& entry) {
            if (entry["key"].AsText().ends_with(":OpenBuildingsSequenceController")) {
                entry.Set("data", fmt::format(R"({{"level":{},"progress":0}})", stored));
            }
        });

        CrashAndRestart();
        AwaitStage();
        EXPECT_FALSE(At<Building>("$C")->collectorsDisabled()) << stored;
        EXPECT_TRUE(At<Building>("$D")->collectorsDisabled()) << stored;
        EXPECT_EQ(storedStep(), 2) << stored;
    }
    EXPECT_TRUE(Logged("behind its buildings"));

    At<Building>("$C")->Upgrade();
    EXPECT_FALSE(At<Building>("$D")->collectorsDisabled());
}

// A sheet that fails part way leaves the rest of the buildings at their own prices.
TEST_F(FirstStage, EveryBuildingHoldsItsPriceFromTheDefaultSheet) {
    const Value sheet = ParseJson(Content::ReadText("balance/prices.json"));
    settings.options.remoteConfig = WriteFile(
        "remote.json",
        R"({"game_settings": {"levelsPricesJson": "{\"Level_1\": {\"House_1\": {\"Jam\": 1}},)"
        R"( \"Level_2\": {\"House_1\": {\"Jam\": 1}}, \"Level_3\": {\"House_1\": {\"Jam\": 1}}}"}})");

    settings.stage = 1;
    StartGame();
    EXPECT_TRUE(Logged("Prices loading failed"));
    for (int stage = 1; stage <= 3; ++stage) {
        if (stage > 1) {
            Preferences::SetInt("Stage", stage);
            Preferences::Flush();
            CrashAndRestart();
            AwaitStage();
        }

        for (const auto& [name, members] : sheet[fmt::format("Level_{}", stage)].Members()) {
            std::string wanted;
            std::string money;
            for (const auto& [kind, count] : members.Members()) {
                const std::string line = fmt::format("{} {}, ", kind, count.AsInt());
                if (kind == "Money") {
                    money = line;
                } else if (kind != "Production" && kind != "Capacity") {
                    wanted += line;
                }
            }

            std::string price;
            for (const auto& line : At<Building>("$" + name)->repairRecipe->reqirements) {
                price +=
                    fmt::format("{} {}, ", line->resourcesDataType->Name(), line->reqiredCount);
            }
            EXPECT_EQ(price, wanted + money) << name << " on stage " << stage;
        }
    }
}

TEST_F(FirstStage, EveryGuideMoveGivesControlBack) {
    StartGame();
    CameraGuideHelper::FocusOnTarget(NodeAt("$Sawmill"), false, 2);
    EXPECT_FALSE(User::GetInput()->inputEnabled);
    RunFor(3.1);
    EXPECT_TRUE(User::GetInput()->inputEnabled);

    CameraGuideHelper::FocusOnTarget(NodeAt("$Sawmill"), true, 30);
    LevelFinishService::FinishAndLoadNextLevel(0);
    RunFor(1.4);
    EXPECT_FALSE(*CameraGuideHelper::isRunning);
}

} // namespace

} // namespace testing_support

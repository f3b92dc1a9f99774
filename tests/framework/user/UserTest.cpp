/*
 * Checks the session's run states and the wallet behind User: which calls raise events, how
 * balances are bounded, and what is stored when. Each test begins in a started scene, set up by
 * the fixture. Changes of scene, a restart and simulated waits then show what outlives them, while
 * listeners and the log tell what happened.
 */
#include "framework/user/User.h"

#include "engine/base/AwaitRealTime.h"
#include "engine/platform/Preferences.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using enum MoneyType;
using testing::ElementsAre;

class UserTest : public testing_support::AppTest {
protected:
    UserTest() {
        Provide("scenes/next.yaml", "[]");
        StartScene();
    }

    void ChangeScene() {
        Scenes::Load("next");
        Step(2);
    }
};

TEST_F(UserTest, RunStateRaisesOnlyOnValidChanges) {
    const Ref<UserSession> session = User::GetSession();
    std::string heard;
    session->onGameRunned.Add(this, [&] { heard += "run "; });
    session->onGamePaused.Add(this, [&] { heard += "pause "; });
    session->onGameResume.Add(this, [&] { heard += "resume "; });
    session->onGameFinished.Add(this, [&] { heard += "win "; });
    session->onGameFailed.Add(this, [&] { heard += "fail "; });
    session->onRevive.Add(this, [&] { heard += "revive "; });

    using S = UserSession;
    // Only 7 of the 14 calls count: Win and Fail are refused before a run and during a pause,
    // Revive needs a failure and ResumeGame a pause. PauseGame still works after a win, but not
    // twice in a row.
    for (const auto call : {&S::Win, &S::RunGame, &S::RunGame, &S::Revive, &S::PauseGame, &S::Win,
                            &S::Fail, &S::ResumeGame, &S::Fail, &S::Revive, &S::Win, &S::ResumeGame,
                            &S::PauseGame, &S::PauseGame}) {
        (*session.*call)();
    }
    EXPECT_EQ(heard, "run pause resume fail revive win pause ");
}

TEST_F(UserTest, BalancesSaturateAtBothEndsAndReportWhatWasAsked) {
    constexpr int most = std::numeric_limits<int>::max();
    const Ref<UserData> wallet = User::GetData();
    std::vector<int> reported;
    wallet->OnMoneysChanged.Add(this, [&](int value, auto...) { reported.push_back(value); });

    wallet->AddMoneys(30);
    wallet->RemoveMoneys(50);
    EXPECT_EQ(wallet->GetMoneys(), 0);
    // Only 30 could be taken, yet listeners are told of the 50 asked for.
    EXPECT_THAT(reported, ElementsAre(30, 50));

    wallet->AddMoneys(most - 1);
    wallet->AddMoneys(10);
    wallet->AddMoneys(10, true);
    EXPECT_EQ(wallet->GetMoneys(), most);
    // Counting in the flagged 10 as well must also stop at the largest int, where plain addition
    // would overflow.
    EXPECT_EQ(wallet->GetMoneys(true), most);
}

TEST_F(UserTest, OnlyWhatWasSavedOutlivesTheScene) {
    User::GetData()->AddMoneys(5, false, SecondaryCurrency);
    User::GetData()->AddMoneys(2, true, SecondaryCurrency);
    User::GetData()->AddMoneys(3, true, HardCurrency);
    EXPECT_EQ(User::GetData()->GetMoneys(true, SecondaryCurrency), 7);

    // Going to the background stores the balances, so the 9 added after it are lost with the
    // scene.
    GetApp().SetInBackground(true);
    GetApp().SetInBackground(false);
    User::GetData()->AddMoneys(9);
    ChangeScene();

    EXPECT_EQ(User::GetData()->GetMoneys(), 0);
    // Of the 7, the 2 added with the flag are gone, whereas the hard currency's flagged 3 were
    // stored.
    EXPECT_EQ(User::GetData()->GetMoneys(true, SecondaryCurrency), 5);
    EXPECT_EQ(User::GetData()->GetMoneys(HardCurrency), 3);
    EXPECT_EQ(UserSession::sessionsLogsCount(), 2);

    User::GetData()->AddMoneys(15);
    Restart();
    EXPECT_EQ(User::GetData()->GetMoneys(), 15);
}

TEST_F(UserTest, ALayerThatOutlivesScenesSkipsTheirListeners) {
    Provide("assets/User Session Settings.yaml",
            "{type: UserSessionSettings, autoSessionLogout: never}");
    const Ref<UserData> wallet = User::GetData();
    int calls = 0;
    // The listener belongs to a node of the first scene, which goes with that scene while the
    // wallet lives on.
    wallet->OnMoneysChanged.Add(Node::Create("Listener"), [&] { ++calls; });

    ChangeScene();
    User::GetData()->AddMoneys(1);

    EXPECT_EQ(User::GetData(), wallet);
    EXPECT_EQ(calls, 0);
}

TEST_F(UserTest, AutoSaveWaitsOutAPause) {
    int saves = 0;
    User::GetData()->onDataSaved.Add(this, [&] { ++saves; });
    User::GetSession()->PauseGame();
    RunFor(150);
    EXPECT_EQ(saves, 0);

    User::GetSession()->ResumeGame();
    RunFor(99);
    // However long the pause was, resuming brings one save in the first 99 s, not a burst for the
    // time missed.
    EXPECT_EQ(saves, 1);
    RunFor(2);
    EXPECT_EQ(saves, 2);

    // Quitting saves once more, when the counter is gone.
    User::GetData()->onDataSaved.Clear();
}

TEST_F(UserTest, AnAutoSaveIsCompleteOnlyOnceItIsStored) {
    const auto awaitWrite = [this] {
        // The write goes by the real clock, which simulated time does not wait for; the step after
        // it lets the app act on the outcome.
        EXPECT_TRUE(AwaitRealTime([] { return !Preferences::IsWriting(); },
                                  std::chrono::seconds(10), [this] { Step(); }));
        Step();
    };
    User::GetSession()->RunGame();
    Preferences::SetString("large", std::string(1 << 20, 'x'));
    {
        const testing_support::FullDisk fullDisk;
        RunFor(100.5);
        awaitWrite();
    }
    EXPECT_TRUE(Logged("were not saved"));
    EXPECT_FALSE(Logged("Auto save complete"));

    RunFor(100);
    awaitWrite();
    EXPECT_TRUE(Logged("Auto save complete"));
}

TEST_F(UserTest, ABadStoredValueCostsOnlyItself) {
    // Stored before the test first asks for the wallet: text for a number, a negative balance and
    // a number for text. Only the tickets are valid.
    Preferences::SetString("moneys", "plenty");
    Preferences::SetInt("seconodryMoneys", -4);
    Preferences::SetInt("tickets", 2);
    Preferences::SetFloat("nickname", 1);

    EXPECT_EQ(User::GetData()->GetMoneys(), 0);
    EXPECT_EQ(User::GetData()->GetMoneys(SecondaryCurrency), 0);
    EXPECT_EQ(User::GetData()->GetMoneys(HardCurrency), 2);
    EXPECT_EQ(User::GetData()->nickname, "Player");
    EXPECT_TRUE(Logged("seconodryMoneys"));
}

} // namespace
} // namespace Nerith::Core

/*
 * Checks the SDK's core from its start to its adverts, settings, logging and texts. Tests write a
 * device file or a remote document, run the game for a stretch of simulated time, and then compare
 * the public getters, the callbacks' results and the journal of calls to the native side. Later
 * documents and advert closings can also be sent in directly through the native listener, as the
 * platform would send them. The device file has to be in place before the scene starts.
 */
#include "engine/scene/Content.h"
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "sdk/core/NativeListener.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sim/Allocations.h"

#include <gmock/gmock.h>

#include <set>

namespace testing_support {
namespace {

using namespace sdk;

class SdkCore : public GameTest {
protected:
    // The second of running time lets initialisation finish, so tests that begin here can use
    // adverts and settings at once.
    void StartWithDevice(std::string_view device) {
        settings.options.device = WriteFile("device.json", device);
        StartScene("[]");
        RunFor(1);
    }

    // The listener takes the path of a file, not its text, so even an empty document arrives here
    // as a real file.
    void Deliver(std::string_view document) {
        NativeListener::Instance().OnRemoteConfigUpdated(WriteFile("later.json", document));
    }

    Callback<bool> Recording() {
        return {this, [this](bool rewarded) { results.push_back(rewarded); }};
    }

    // Holds the answers in the order they came, which tells an immediate refusal from a reward
    // given at closing.
    std::vector<bool> results;
};

TEST_F(SdkCore, StartsInOrderWithTheConfigurationBeforeTheLastStage) {
    settings.options.remoteConfig =
        WriteFile("remote.json", R"({"game_settings":{"target_fps":30,"buffsJson":{"a":[1]}}})");
    StartScene("[]");
    // Before initialisation the calls must be harmless: no advert is available, the settings show
    // their defaults, and the offer tracked here leaves no event. This extra init is refused and
    // reported as the second call.
    EXPECT_FALSE(ZorvanKit::isRewardedAvailable("early"));
    EXPECT_EQ(ZorvanKit::gameConfig().target_fps, 60);
    ZorvanKit::trackRewardedOffer("early");
    ZorvanKit::init({});

    ASSERT_TRUE(RunUntil(ZorvanKit::isInitialized, 1));
    EXPECT_EQ(ZorvanKit::gameConfig().target_fps, 30);
    EXPECT_EQ(ZorvanKit::gameConfig().buffsJson, R"({"a":[1]})");
    EXPECT_EQ(ZorvanKit::gameConfig().taxes_multiplicator, 60);

    // Writes the journal as one string: S for the start, a digit for each stage, C for the remote
    // document. The expected "S123C4567" puts the document between stages 3 and 4, so the later
    // stages can rely on it.
    std::string order;
    for (const Value& line : JournalLines()) {
        order += line["call"] == "Start" ? "S" : line["stage"].ToText().value_or("");
        order += line["call"] == "OnRemoteConfigUpdated" ? "C" : "";
    }
    EXPECT_EQ(order, "S123C4567");
    EXPECT_TRUE(TrackedEvents("rewarded_offer").empty());
    EXPECT_EQ(TrackedEvents("zk_engine_exception").at(0)["extra1"],
              "ZorvanKit.init() method was called 2 times.");
}

TEST_F(SdkCore, ASecondDocumentReplacesTheFirstWhole) {
    WriteFile("second.json", R"({"runtime":null,"ads_settings":null,"game_settings":null})");
    StartWithDevice(R"({"secondRemoteConfig":"second.json","secondRemoteConfigSeconds":2})");
    int updates = 0;
    ZKManager::Instance().Config().remoteConfigUpdated.Add(this, [&] { ++updates; });
    EXPECT_EQ(ZorvanKit::gameConfig().enable_fishing, 1);

    // One second has already passed at the start, so the document due at 2 seconds arrives within
    // this run, after the handler was added.
    RunFor(2);
    EXPECT_EQ(updates, 1);
    // The new document's sections are null, so they take their defaults instead of keeping the
    // earlier values: enable_fishing falls from 1 to 0.
    EXPECT_EQ(ZorvanKit::gameConfig().enable_fishing, 0);
    EXPECT_EQ(ZKManager::RemoteConfig().runtime.fps_tag_min_rate, 20);
    EXPECT_EQ(ZKManager::RemoteConfig().ads_settings.inplay_ads_count, 5);
}

TEST_F(SdkCore, ABadDocumentIsReportedAndChangesNothing) {
    StartWithDevice("{}");
    // Covers an empty file, a root that is no object, a wrong type beside a good value, a text
    // that breaks off, a byte that is not UTF-8, and nesting deep enough to exhaust a recursive
    // parser. In the third, enable_fishing is valid but must not be taken over alone, so the
    // settings change whole or not at all.
    const std::vector<std::string> documents{
        "",
        "[]",
        R"({"game_settings":{"enable_fishing":0,"target_fps":[]}})",
        R"({"runtime":{"de)",
        "{\"runtime\":{\"country\":\"\xff\"}}",
        "{\"a\":" + std::string(100000, '[')};

    for (const std::string& document : documents) {
        Deliver(document);
    }
    // Here the path itself is empty, unlike the empty file above, which is why one more report is
    // expected than there are documents.
    NativeListener::Instance().OnRemoteConfigUpdated("");

    EXPECT_EQ(ZorvanKit::gameConfig().enable_fishing, 1);
    EXPECT_EQ(TrackedEvents("zk_engine_exception").size(), documents.size() + 1);
}

TEST_F(SdkCore, TheLogGateOpensWithTheDebugKey) {
    StartWithDevice("{}");
    ZorvanKitDebug::LogError("before");
    Deliver(R"({"runtime":{"debug":1}})");
    ZorvanKitDebug::LogError("after");

    EXPECT_FALSE(Logged("before"));
    EXPECT_TRUE(Logged("after"));
    EXPECT_EQ(JournalLines("LogToDebugConsole").back()["level"], "verbose");
}

TEST_F(SdkCore, AnAdvertWatchedIsRewardedAndOneClosedEarlyIsNot) {
    StartWithDevice("{}");
    ZorvanKit::showRewarded("first", Recording());
    RunFor(1);
    // Refused at once because the first advert is still up, so its false is recorded before the
    // first one's true.
    ZorvanKit::showRewarded("while another is up", Recording());
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(3);

    ZorvanKit::showRewarded("closed early", Recording());
    Run("wait 0.5\ntap $PlaceholderAdvert/Close\nwait 4");
    EXPECT_THAT(results, testing::ElementsAre(false, true, false));
    // The refused advert never opened and so never closed: three requests, two closings.
    EXPECT_EQ(JournalLines("OnRewardedClosed").size(), 2U);
}

TEST_F(SdkCore, ARefusedAdvertLeavesNoCallbackBehind) {
    StartWithDevice(R"({"rewarded":{"refuses":true},"interstitialInterval":0,
                        "interstitial":{"available":true,"refuses":true}})");
    ZorvanKit::showRewarded("place", Recording());
    EXPECT_FALSE(ZorvanKit::showInterstitial("place", {this, [] { FAIL(); }}));

    // No advert is up, so these closings would reach a callback only if a refusal had left one
    // stored. The single false must be the refusal's own answer.
    NativeListener::Instance().OnInterstitialClosed();
    NativeListener::Instance().OnRewardedClosed(true);
    EXPECT_THAT(results, testing::ElementsAre(false));
}

TEST_F(SdkCore, InterstitialsArePacedAndTheNativeSideIsAskedTwiceASecond) {
    StartWithDevice(R"({"interstitial":{"available":true,"seconds":1},"interstitialInterval":4})");
    int closed = 0;
    // The game asks at each of 720 frames, which is 12 seconds at 60 frames a second. 24 questions
    // to the native side are therefore one per half second, the answer being reused in between.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        ZorvanKit::showInterstitial("place", {this, [&] { ++closed; }});
        Step();
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(JournalLines("IsInterstitialAvailable").size(), 24U);
}

// The game asks at every coin it takes; the warning's text is made only when it can be seen.
TEST_F(SdkCore, AnAdvertAskedForAgainWithinTheHalfSecondIsWarnedOfOnlyWhenLogging) {
    StartWithDevice(R"({"interstitial":{"available":true}})");
    const std::string_view warning = "IsInterstitialAvailable is called more than once";
    ZorvanKit::isInterstitialAvailable("place");

    // No frame passes between these calls, so they all fall in the same half second as the first
    // and each would deserve the warning. Zero allocations prove that its text is not even built
    // while logging is off.
    const std::uint64_t before = sim::AllocationCount();
    for (int asked = 0; asked < 10; ++asked) {
        ZorvanKit::isInterstitialAvailable("place");
    }
    EXPECT_EQ(sim::AllocationCount() - before, 0U);
    EXPECT_FALSE(Logged(warning));

    ZorvanKitDebug::SetDebugLogging(true);
    ZorvanKit::isInterstitialAvailable("place");
    EXPECT_TRUE(Logged(warning));
}

TEST_F(SdkCore, TextsFollowTheLanguageAndFallBack) {
    Provide("texts/test.yaml", "hello: {en: '{1} and {1}, {2}', de: Hallo}\nbye: {en: Bye}");
    settings.options.device = WriteFile("device.json", R"({"language":"de_AT.UTF-8"})");
    StartScene("[]");
    // The device's "de_AT.UTF-8" selects German by its language part. A key without German falls
    // back to English, and an unknown key comes back as itself.
    EXPECT_EQ(ZorvanKit::getLocalizedString("hello"), "Hallo");
    EXPECT_EQ(ZorvanKit::getLocalizedString("bye"), "Bye");
    EXPECT_EQ(ZorvanKit::getLocalizedString("no such key"), "no such key");

    ZorvanKit::changeLanguage(ZorvanKitLanguage::English);
    // Placeholders count from 1 and one argument may fill several; {2} has no argument here and
    // stays as written.
    EXPECT_EQ(ZorvanKit::getLocalizedString("hello", {"A"}), "A and A, {2}");
}

TEST_F(SdkCore, EveryTextIsWrittenOnceInEveryLanguage) {
    Prepare();
    // Shared by all the files, so a key repeated in another file is caught as well as one repeated
    // in the same file.
    std::set<std::string> keys;
    for (const std::string& file : Content::List("texts")) {
        for (const auto& [key, translations] : Content::ReadYaml(file).Members()) {
            EXPECT_TRUE(keys.insert(key).second) << key << " is there twice";

            std::vector<std::string> codes;
            for (const Value::Member& translation : translations.Members()) {
                codes.push_back(translation.key);
            }
            // Fails on a missing, an additional or a repeated language, but the order is free.
            EXPECT_THAT(codes, testing::UnorderedElementsAre("en", "ru", "de", "fr", "es", "it",
                                                             "pt", "ja", "zh", "ko", "uk"))
                << key;
        }
    }
}

TEST_F(SdkCore, AWrongDeviceFileIsAnErrorAtStart) {
    // A misspelt key stops the start instead of being ignored, so a test cannot run with a device
    // setting that silently has no effect.
    settings.options.device = WriteFile("device.json", R"({"rewardd":{}})");
    EXPECT_THROW(Prepare(), std::runtime_error);
}

} // namespace
} // namespace testing_support

/*
 * Plays reward offers that stand in for interstitial adverts and checks that, however one ends,
 * the caller is called back once and game time runs as before. A test scripts the offer in the
 * device file and its look in the remote document, asks for an advert through the game's own
 * adapter, and then taps or waits. Results come from the scene's nodes, the journal and the log.
 * Further tests cover the limits on remote texts, the countdown before an interstitial and the box
 * advert shown during play.
 */
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/base/Unicode.h"
#include "engine/ui/LayoutGroup.h"
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "sdk/core/AdsManager.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/rewards/RewardFlow.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace testing_support {
namespace {

using namespace sdk;
using Nerith::Core::AdvertisingAdapter;
using Nerith::Core::User;

class RewardOffer : public GameTest {
protected:
    // The flow becomes the device's rewardFlow object and must be valid JSON itself. An
    // interstitial interval of 0 keeps pacing from refusing adverts, and each advert lasts one
    // second, so tests can wait for its end.
    void StartWith(const std::string& flow, const std::string& ui = "{}") {
        settings.options.device = WriteFile(
            "device.json",
            R"({"interstitialInterval":0,"rewarded":{"seconds":1},"interstitial":{"available":true,"seconds":1},"rewardFlow":)" +
                flow + "}");
        settings.options.remoteConfig = WriteFile("remote.json", RemoteConfig(ui));
        StartScene("[{template: core/adverts}]");
        RunFor(1);
    }

    /// With `ui` as the document of the offer's views, written as a JSON text.
    std::string RemoteConfig(const std::string& ui) const {
        // Only this first piece goes through fmt, so its literal braces are doubled, while those
        // in the pieces added after it are single.
        return fmt::format(R"({{"runtime":{{"debug":{}}},)", debugLogs ? 1 : 0) +
               R"("ads_settings":{"zoph_config":{"force_placements":["forced"]}},"game_settings":{"rii_config_ui":)" +
               ui + "}}";
    }

    // The short run lets the offer appear. It also uses up 0.2 seconds of its countdown, which the
    // expected timer texts take into account.
    void Ask(const std::string& place = "forced") {
        AdvertisingAdapter::ShowInterstitialAd(place, {this, [this] { ++closed; }});
        RunFor(0.2);
    }

    // Three seconds outlast both a one-second advert and the offers' remaining time. The count of
    // callbacks is reset as it is read, so a loop can call this once after each Ask; a second
    // callback for the same request would fail it.
    void ExpectAllGivenBack() {
        RunFor(3);
        EXPECT_EQ(std::exchange(closed, 0), 1);
        EXPECT_FALSE(AdvertisingAdapter::isADPlaying());
        EXPECT_FALSE(ZorvanKitRiiPopup::IsShowing());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::PhysicsStep(), Time::defaultPhysicsStep);
    }

    static std::string Actions() {
        std::string actions;
        for (const Value& line : JournalLines("HandleRewardInsteadInterstitialAction")) {
            actions += line["action"].AsText() + " ";
        }
        return actions;
    }

    static std::string TextAt(std::string_view path) { return At<TextLabel>(path)->Text(); }

    /// The remote document of the offer, with this record on the full view's timer.
    static std::string TimerDocument(std::string_view timer) {
        // The ids name a row and a block with their positions. The timer record is pasted in as
        // raw JSON, so it needs its own braces.
        return fmt::format(R"({{"popup":{{"rows":[
            {{"id":"Timer[3]","blocks":[{{"id":"Timer[0]","timer":{}}}]}}]}}}})",
                           timer);
    }

    /// Offers a reward for `seconds` with this record on the full view's timer, and lets it count
    /// down to its last second. The SDK's own lines are logged.
    void CountDownWith(std::string_view timer, int seconds) {
        debugLogs = true;
        // WriteJson quotes the whole document, so rii_config_ui arrives here as a string holding
        // JSON, whereas other tests paste in an object.
        StartWith(fmt::format(R"({{"available":true,"seconds":{}}})", seconds),
                  WriteJson(Value(TimerDocument(timer))));
        Ask();
        // With 5 seconds, Ask has used 0.2 and this uses 4, leaving 0.8, which the timer shows as
        // 1.
        RunFor(seconds - 1);
    }

    int closed = 0;
    // Read when the remote document is written, so it has to be set before StartWith.
    bool debugLogs = false;
};

/// `start`, then `piece` over and over up to the bound on what a document may show, then `end`.
std::string PastTheBound(std::string_view start, std::string_view piece, std::string_view end) {
    std::string text(start);
    // Stops at the first size that reaches the bound, so the last piece may straddle it. With a
    // bound of 1024, "{{" alone fills it exactly, while "a" before it leads to 1025 and puts the
    // cut between two braces.
    while (text.size() < RiiCustomizationUtils::longestShownText) {
        text += piece;
    }
    return text + std::string(end);
}

TEST_F(RewardOffer, EveryWayOutGivesTimeAndTheCallerBack) {
    StartWith(R"({"available":true,"replacesInterstitials":true,"state":"Icon","seconds":2})");

    // The last choice does nothing, so that offer runs out by itself after 2 seconds.
    for (const char* choice :
         {"tap $Premium/Button", "tap $Regular/Button", "tap $Full/Panel/Title/Close", "wait 0"}) {
        // The first place is on the remote list of forced placements; the other gets an offer
        // because the device replaces interstitials.
        for (const char* place : {"forced", "replaced"}) {
            SCOPED_TRACE(fmt::format("{} at {}", choice, place));
            Ask(place);
            EXPECT_EQ(Time::Scale(), 0);
            // While an offer is up, an interstitial asked for directly is refused even at a forced
            // place.
            EXPECT_FALSE(ZorvanKit::showInterstitial("forced"));
            Run(choice);
            ExpectAllGivenBack();
        }
    }
    EXPECT_TRUE(Actions().starts_with("Rewarded Rewarded Interstitial Timeout "));
    EXPECT_EQ(TextAt("$Card/Reward/Text"), "+50");
}

TEST_F(RewardOffer, ASkippedOfferEndsAtOnceWithANotice) {
    StartWith(R"({"available":true,"state":"SkipNotification"})");
    Ask();
    // The notice is up 0.2 seconds after asking and must have gone by itself when the three
    // seconds below are over.
    EXPECT_TRUE(NodeAt("$Card")->IsActive());

    ExpectAllGivenBack();
    EXPECT_FALSE(NodeAt("$Card")->IsActive());
}

TEST_F(RewardOffer, APopupThatCannotBeSetUpStillEndsItsFlow) {
    Provide("sprites/broken.yaml", "{nonsense: 1}");
    // The background names a sprite whose file cannot be read, so the failure strikes while the
    // popup is being built, when the flow has already begun. It is reported, and the caller still
    // gets its callback.
    StartWith(R"({"available":true})",
              R"({"popup":{"rows":[null],"background":{"image":"broken"}}})");
    Ask();

    EXPECT_EQ(TrackedEvents("zk_rii_error").at(0)["extra1"], "popup");
    ExpectAllGivenBack();
}

TEST_F(RewardOffer, TheIconExpandsAndItsEndLeavesTheGamesOwnPauseAlone) {
    // This offer comes up unasked half a second after the start, within StartWith's run, so no
    // caller waits for it. As an icon it leaves time running; only the expanded view stops it.
    StartWith(R"({"unaskedAfter":0.5,"state":"Icon","seconds":3})");
    EXPECT_EQ(Time::Scale(), 1);
    Run("tap $Badge\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 0);

    // Ten seconds in the background do not count against the offer's three, or it would have ended
    // here.
    Run("background\nwait 10\nforeground");
    EXPECT_TRUE(ZorvanKitRiiPopup::IsShowing());

    // The game now holds a pause of its own on top of the offer's. When the offer times out it may
    // lift only its own, so time stays at 0, though the physics step is restored.
    User::GetSession()->PauseGame();
    RunFor(3);
    EXPECT_EQ(Actions(), "Expand Timeout ");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::PhysicsStep(), Time::defaultPhysicsStep);
}

TEST_F(RewardOffer, ADocumentChangesWhatItNamesAndNothingElse) {
    // Mixes records that apply with some that cannot: nulls in lists, a colour that is no colour,
    // an image path leading elsewhere, an unclosed pattern. Each unusable one must leave its part
    // of the view as it was without spoiling its neighbours.
    StartWith(R"({"available":true,"seconds":5})", R"({"pause_game_when_popup_full":0,"popup":{
        "background":{"color":"#FF000080","image":"res:../sprites/icons/star"},
        "common":{"background":{"color":"no colour"}},
        "rows":[{"id":"Title[1]","is_enabled":false},
          {"id":"Reward[2]","padding":{"left":8},"align":"upperleft","blocks":[null,
            {"id":"Icon[0]","reward_icon":{"soft_icon":""}},
            {"id":"Text[1]","text":{"patterns":[null,{"type":0,"text_pattern":"{amount} {$rii_minutes} {$odd}{duration}"}]}}]},
          {"id":"Timer[3]","blocks":[{"id":"Timer[0]","timer":{"text_pattern":"{"}}]},
          {"id":"Premium[4]","position":0,"blocks":[{"id":"Button[0]","button":{}}]}]}})");
    Ask();

    EXPECT_EQ(Time::Scale(), 1);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128, and 128 / 255 is
    // about 0.5.
    EXPECT_NEAR(At<UiImage>("$Full/Panel")->color.a, 0.5f, 0.01f);
    EXPECT_EQ(At<UiImage>("$Full/Panel")->sprite->Name(), "panel");
    // The title is row 0, as its id in the next test shows, so the record for "Title[1]" matches
    // no row and hides nothing.
    EXPECT_TRUE(NodeAt("$Full/Panel/Title")->IsActive());
    EXPECT_EQ(At<LayoutGroup>("$Full/Panel/Reward")->padding.left, 8);
    EXPECT_EQ(At<LayoutGroup>("$Full/Panel/Reward")->alignment, Alignment::UpperLeft);
    EXPECT_FALSE(At<UiImage>("$Full/Panel/Reward/Icon")->IsEnabled());
    // The null pattern is skipped. The amount gives 50, the code rii_minutes gives "min", the
    // unknown code "odd" gives its own name, and the duration adds nothing for this reward.
    EXPECT_EQ(TextAt("$Full/Panel/Reward/Text"), "50 min odd");
    // The lone brace is no valid pattern, so the usual text is shown. 4.8 seconds are left,
    // rounded up to 5.
    EXPECT_EQ(TextAt("$Full/Panel/Timer/Timer/Text"), "Ends in 5");
    EXPECT_EQ(NodeAt("$Premium")->SiblingIndex(), 0);

    Run("tap $Premium/Button\nwait 0.1");
    EXPECT_EQ(Actions(), "") << "A button record without a type disarms the button";
}

TEST_F(RewardOffer, ADocumentShowsNoTextPastTheBoundAndSaysWhatItCut) {
    const auto repeated = [](std::string_view piece) {
        std::string pieces;
        for (int count = 0; count < 2000; ++count) {
            pieces += piece;
        }
        return pieces;
    };
    // No text has this key, so it is shown as itself, 100 bytes long. That makes filled patterns
    // grow: the 73 whole placeholders of 14 bytes that fit into 1024 become 7300 bytes, so the
    // result has to be cut again after the pattern was.
    const std::string code(100, 'y');
    StartWith(
        fmt::format(R"({{"available":true,"reward":{{"type":5,"localization_code":"{}"}}}})", code),
        fmt::format(R"({{"popup":{{"rows":[
          {{"id":"Title[0]","blocks":[{{"id":"Ribbon[0]","text":{{"text":"{}"}}}}]}},
          {{"id":"Reward[2]","blocks":[{{"id":"Text[1]","text":{{"text_pattern":"{}"}}}}]}},
          {{"id":"Timer[3]","blocks":[{{"id":"Timer[0]","timer":{{"text_pattern":"{}"}}}}]}}]}}}})",
                    repeated("€"), repeated("{localization}"), repeated("{0}")));
    Ask();

    const struct {
        const char* path;
        std::string start;
        const char* warning;
    } cases[] = {
        {"$Full/Panel/Title/Ribbon/Text", "€€", "The text of Ribbon/Text of 6000 bytes"},
        {"$Full/Panel/Reward/Text", code + code, "A reward text of"},
        {"$Full/Panel/Timer/Timer/Text", "Ends inEnds in", "A timer's text of"},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.path);
        const std::string words = TextAt(shown.path);
        EXPECT_TRUE(words.starts_with(shown.start));
        EXPECT_LE(words.size(), RiiCustomizationUtils::longestShownText);
        // The cut may fall a little short to keep a character whole: 341 euro signs of 3 bytes
        // make 1023, and one more would not fit.
        EXPECT_GT(words.size(), RiiCustomizationUtils::longestShownText - 8);
        // Half a character would not survive decoding and encoding unchanged, so equality shows
        // that the cut fell between characters.
        EXPECT_EQ(engine::text::EncodeUtf8(engine::text::DecodeUtf8(words)), words)
            << "Cut inside a character";
        EXPECT_TRUE(Logged(shown.warning));
    }
    EXPECT_TRUE(Logged("A reward text's text_pattern of 28000 bytes"));
}

TEST_F(RewardOffer, APatternCutAtTheBoundIsStillFilledInAndTheLogSaysWhatIsKept) {
    StartWith("{}");
    using namespace RiiCustomizationUtils;
    // Each pattern puts the bound at a different spot in an escape, a placeholder or a character.
    // For "ab" followed by "{1}", 341 pieces end at 1025, so a plain cut at 1024 would leave "{1"
    // open; keeping 340 gives 1022 bytes.
    const struct {
        const char* shape;
        std::string pattern;
        bool isTimer; ///< A timer's has "{0}", "{1}", and "{{" or "}}" for a brace; a reward
                      ///< text's has "{amount}" and the like, and "{$code}".
    } cases[] = {
        {"an escape that ends at the cut", PastTheBound("", "{{", "{1}"), true},
        {"an escape cut in two", PastTheBound("a", "{{", "{1}"), true},
        {"a closing escape cut in two", PastTheBound("a", "}}", "{0}"), true},
        {"a placeholder cut in two", PastTheBound("", "{0}", ""), true},
        {"a placeholder cut after its brace", PastTheBound("ab", "{1}", ""), true},
        {"a placeholder past the cut", PastTheBound("", "a", "{1}"), true},
        {"an unclosed placeholder past the cut", PastTheBound("", "b", "{1"), true},
        {"a two-byte character cut in two", PastTheBound("a", "é", "{0}"), true},
        {"a three-byte character cut", PastTheBound("ab", "€", "{1}"), true},
        {"a four-byte character cut", PastTheBound("ab", "🦝", "{1}"), true},
        {"a placeholder past the cut", PastTheBound("", "x", "{amount}"), false},
        {"a placeholder cut in two", PastTheBound("xyz", "{amount}", ""), false},
        {"an inline code cut in two", PastTheBound("x", "{$rii_minutes}", ""), false},
        {"a duration cut in two", PastTheBound("x", "{duration_h}", ""), false},
        {"an unclosed placeholder past the cut", PastTheBound("", "y", "{amount"), false},
        {"a two-byte character cut in two", PastTheBound("a", "é", "{amount}"), false},
        {"a three-byte character cut", PastTheBound("ab", "€", ""), false},
        {"a four-byte character cut", PastTheBound("abc", "🦝", ""), false},
    };
    const RCRiiRewardItemDTO reward{.amount = 50};
    for (const auto& [shape, pattern, isTimer] : cases) {
        SCOPED_TRACE(fmt::format("{} in a {} pattern", shape, isTimer ? "timer's" : "reward's"));
        const std::string kept = isTimer ? BoundedFormat(pattern, "A test pattern")
                                         : BoundedPattern(pattern, "A test pattern");
        EXPECT_TRUE(pattern.starts_with(kept));
        EXPECT_LE(kept.size(), longestShownText);
        // Dropping a whole placeholder can cost several bytes: "xyz" and 127 times "{amount}" make
        // 1019, and the next would end at 1027.
        EXPECT_GT(kept.size(), longestShownText - 8);
        EXPECT_TRUE(Logged(fmt::format("A test pattern of {} bytes was cut to its first {}",
                                       pattern.size(), kept.size())));

        // The timer's formatter gets the pattern already cut, while FormatRewardText is handed the
        // full one and has to cut it itself.
        const std::optional<std::string> filled =
            isTimer ? engine::text::FormatPattern(kept, {"Ends in", "9"})
                    : FormatRewardText(reward, pattern);
        if (!filled) {
            ADD_FAILURE() << "Not filled in: " << kept;
            continue;
        }
        EXPECT_EQ(engine::text::EncodeUtf8(engine::text::DecodeUtf8(*filled)), *filled)
            << "Cut inside a character";
        // Timers are left out because "{{" properly prints a brace there.
        if (!isTimer) {
            EXPECT_EQ(filled->find('{'), std::string::npos) << "Cut inside a placeholder";
        }
    }
}

TEST_F(RewardOffer, ATimerWithAnEscapeAtTheBoundCountsDownAsWritten) {
    CountDownWith(fmt::format(R"({{"text_pattern":"{}"}})", PastTheBound("", "{{", "{1}")), 5);
    // The 1024 bytes kept are 512 escapes, each printing one brace. The "{1}" lay past the cut, so
    // no number is shown; with it the pattern had 1027 bytes.
    EXPECT_EQ(TextAt("$Full/Panel/Timer/Timer/Text"), std::string(512, '{'));
    EXPECT_TRUE(Logged("A timer's text_pattern of 1027 bytes was cut to its first 1024"));
    EXPECT_FALSE(Logged("Invalid text_pattern"));
}

TEST_F(RewardOffer, WhatATimerCannotUseIsLoggedOnceAndNotAtEveryUpdate) {
    const struct {
        const char* timer;
        const char* shown;
        const char* logged;
    } cases[] = {
        {R"({"text_pattern":"{"})", "Ends in 1", "Invalid text_pattern '{'"},
        {R"({"text_pattern":"{2} {0}"})", "Ends in 1", "Invalid text_pattern '{2} {0}'"},
        {R"({"text_pattern":"{0}}"})", "Ends in 1", "Invalid text_pattern '{0}}'"},
        {R"({"localization_code":"no_such_code"})", "no_such_code 1", "Key 'no_such_code'"},
    };
    // Brings up a first offer with a plain timer, which the loop's first tap then ends.
    CountDownWith("{}", 3);
    for (const auto& [timer, shown, logged] : cases) {
        SCOPED_TRACE(timer);
        // Applied while the previous offer is still up; the one asked for after the tap is the one
        // expected to show it.
        RemoteConfigManager::Apply(RemoteConfig(WriteJson(Value(TimerDocument(timer)))));
        // The second showing uses the same document, and the count must still be 1: the complaint
        // is made once per document, neither at each update nor at each showing.
        for (int show = 1; show <= 2; ++show) {
            Run("tap $Premium/Button");
            ExpectAllGivenBack();
            Ask();
            // Together with Ask's 0.2 seconds this leaves 0.8 of 3, so the number is 1 in each
            // case.
            RunFor(2);
            EXPECT_EQ(TextAt("$Full/Panel/Timer/Timer/Text"), shown);
            EXPECT_EQ(TimesLogged(logged), 1);
        }
    }
}

TEST_F(RewardOffer, ALanguageChosenWhileATimerCountsDownReachesItAtItsNextUpdate) {
    // Here {0} stands for the words and {1} for the seconds. The raw string needs its own
    // delimiter because the pattern contains a parenthesis followed by a quote, which would end a
    // plain one.
    CountDownWith(R"*({"localization_code":"rii_ends_in","text_pattern":"{1} ({0})"})*", 5);
    EXPECT_EQ(TextAt("$Full/Panel/Timer/Timer/Text"), "1 (Ends in)");

    ZKManager::Instance().ChangeLanguage(ZorvanKitLanguage::German, {});
    // Long enough for an update but too short to change the number, as 0.7 seconds still show as
    // 1.
    RunFor(0.1);
    EXPECT_EQ(TextAt("$Full/Panel/Timer/Timer/Text"), "1 (Noch)");
}

TEST(RewardDocument, OneBadValueDropsAllOfIt) {
    RCZorvanKitGameSettingsDTO settings;
    for (const char* bad : {R"("popup":{"transform":{"size":[1,2]}})", R"("icon":7)"}) {
        // The 0 is valid and comes before the bad value, so still reading 1 afterwards shows that
        // nothing of the document was taken over.
        settings.rii_config_ui = fmt::format(R"({{"pause_game_when_popup_full":0,{}}})", bad);
        EXPECT_EQ(settings.RiiUiConfig().pause_game_when_popup_full, 1) << bad;
    }

    settings.rii_config_ui = R"({"pause_game_when_popup_full":null,"popup":{"rows":[{}]}})";
    EXPECT_TRUE(settings.RiiUiConfig().popup.rows.empty());
}

TEST_F(RewardOffer, TheCircleCountsDownAndCallsBackEvenIfTheAdvertIsRefused) {
    StartWith("{}");
    AdsManager& adverts = AdsManager::Instance();
    const Callback<> count{this, [this] { ++closed; }};

    ASSERT_TRUE(adverts.ShowInterstitialWithCountdown("first", 1, count));
    // Asked for during the first countdown, so it is skipped, and the event names the place that
    // was in the way. Its callback is not called either, as exactly one is counted below.
    adverts.ShowInterstitialWithCountdown("second", 1, count);
    EXPECT_EQ(TrackedEvents("zk_interstitial_popup_skip").at(0)["extra2"], "first");
    ExpectAllGivenBack();

    ASSERT_TRUE(adverts.ShowInterstitialWithCountdown("third", 1, count));
    RunFor(0.4);
    // Starts 0.4 seconds into the one-second countdown, so the interstitial finds another advert
    // up when its turn comes. The caller is still called back, and the journal keeps only the
    // first test advert's ShowInterstitial.
    ZorvanKit::showRewarded("in the way", {});
    ExpectAllGivenBack();
    EXPECT_EQ(JournalLines("ShowInterstitial").size(), 1U);
}

TEST_F(RewardOffer, TheBoxWaitsForARatingAndForIdleHands) {
    settings.options.device = WriteFile("device.json", R"({"inPlay":{"available":true}})");
    settings.options.remoteConfig = WriteFile(
        "remote.json",
        R"({"runtime":{"inplay_type":1,"zorvan_auth":1},"ads_settings":{"inplay_id":"a"},"game_settings":{"zorvanPromoEnabled":1}})");
    Start("gallery/sdk");
    NodeAt("$Demonstration")->SetActive(false); // It would open the box at once.
    // Four idle seconds follow the release and still bring no box, because the rating has not been
    // asked for yet.
    Run("wait 1\ntap $Account/LogIn\nwait 0.2\npress 500 400\nwait 0.1\nrelease\nwait 4");
    EXPECT_TRUE(NodeAt("$Account/Profile")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("InPlayAdvert"));

    // With the rating shown, 3.1 seconds without a touch are enough for the box to open.
    ZorvanKit::showRateAppPopup();
    RunFor(3.1);
    EXPECT_EQ(JournalLines("ShowInPlay").at(0)["width"], 316);

    // A touch takes the box away again while the finger is still down.
    Run("press 500 400\nwait 0.1");
    EXPECT_FALSE(Scenes::FindNode("InPlayAdvert"));
}

} // namespace

} // namespace testing_support

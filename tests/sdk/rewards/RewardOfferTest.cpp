#include "engine/base/Unicode.h"
#include "engine/ui/LayoutGroup.h"
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "sdk/core/AdsManager.h"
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
    void StartWith(const std::string& flow, const std::string& ui = "{}") {
        settings.options.device = WriteFile(
            "device.json",
            R"({"interstitialInterval":0,"rewarded":{"seconds":1},"interstitial":{"available":true,"seconds":1},"rewardFlow":)" +
                flow + "}");
        settings.options.remoteConfig = WriteFile(
            "remote.json",
            R"({"ads_settings":{"zoph_config":{"force_placements":["forced"]}},"game_settings":{"rii_config_ui":)" +
                ui + "}}");
        StartScene("[{template: core/adverts}]");
        RunFor(1);
    }

    void Ask(const std::string& place = "forced") {
        AdvertisingAdapter::ShowInterstitialAd(place, {this, [this] { ++closed; }});
        RunFor(0.2);
    }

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

    int closed = 0;
};

TEST_F(RewardOffer, EveryWayOutGivesTimeAndTheCallerBack) {
    StartWith(R"({"available":true,"replacesInterstitials":true,"state":"Icon","seconds":2})");

    for (const char* choice :
         {"tap $Premium/Button", "tap $Regular/Button", "tap $Full/Panel/Title/Close", "wait 0"}) {
        for (const char* place : {"forced", "replaced"}) {
            SCOPED_TRACE(fmt::format("{} at {}", choice, place));
            Ask(place);
            EXPECT_EQ(Time::Scale(), 0);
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
    EXPECT_TRUE(NodeAt("$Card")->IsActive());

    ExpectAllGivenBack();
    EXPECT_FALSE(NodeAt("$Card")->IsActive());
}

TEST_F(RewardOffer, APopupThatCannotBeSetUpStillEndsItsFlow) {
    Provide("sprites/broken.yaml", "{nonsense: 1}");
    StartWith(R"({"available":true})",
              R"({"popup":{"rows":[null],"background":{"image":"broken"}}})");
    Ask();

    EXPECT_EQ(TrackedEvents("zk_rii_error").at(0)["extra1"], "popup");
    ExpectAllGivenBack();
}

TEST_F(RewardOffer, TheIconExpandsAndItsEndLeavesTheGamesOwnPauseAlone) {
    StartWith(R"({"unaskedAfter":0.5,"state":"Icon","seconds":3})");
    EXPECT_EQ(Time::Scale(), 1);
    Run("tap $Badge\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 0);

    Run("background\nwait 10\nforeground");
    EXPECT_TRUE(ZorvanKitRiiPopup::IsShowing());

    User::GetSession()->PauseGame();
    RunFor(3);
    EXPECT_EQ(Actions(), "Expand Timeout ");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::PhysicsStep(), Time::defaultPhysicsStep);
}

TEST_F(RewardOffer, ADocumentChangesWhatItNamesAndNothingElse) {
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
    EXPECT_NEAR(At<UiImage>("$Full/Panel")->color.a, 0.5f, 0.01f);
    EXPECT_EQ(At<UiImage>("$Full/Panel")->sprite->Name(), "panel");
    EXPECT_TRUE(NodeAt("$Full/Panel/Title")->IsActive());
    EXPECT_EQ(At<LayoutGroup>("$Full/Panel/Reward")->padding.left, 8);
    EXPECT_EQ(At<LayoutGroup>("$Full/Panel/Reward")->alignment, Alignment::UpperLeft);
    EXPECT_FALSE(At<UiImage>("$Full/Panel/Reward/Icon")->IsEnabled());
    EXPECT_EQ(TextAt("$Full/Panel/Reward/Text"), "50 min odd");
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
        EXPECT_GT(words.size(), RiiCustomizationUtils::longestShownText - 8);
        EXPECT_EQ(engine::text::EncodeUtf8(engine::text::DecodeUtf8(words)), words)
            << "Cut inside a character";
        EXPECT_TRUE(Logged(shown.warning));
    }
    EXPECT_TRUE(Logged("A reward text's text_pattern of 28000 bytes"));
}

TEST(RewardDocument, OneBadValueDropsAllOfIt) {
    RCZorvanKitGameSettingsDTO settings;
    for (const char* bad : {R"("popup":{"transform":{"size":[1,2]}})", R"("icon":7)"}) {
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
    adverts.ShowInterstitialWithCountdown("second", 1, count);
    EXPECT_EQ(TrackedEvents("zk_interstitial_popup_skip").at(0)["extra2"], "first");
    ExpectAllGivenBack();

    ASSERT_TRUE(adverts.ShowInterstitialWithCountdown("third", 1, count));
    RunFor(0.4);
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
    Run("wait 1\ntap $Account/LogIn\nwait 0.2\npress 500 400\nwait 0.1\nrelease\nwait 4");
    EXPECT_TRUE(NodeAt("$Account/Profile")->IsActive());
    EXPECT_FALSE(Scenes::FindNode("InPlayAdvert"));

    ZorvanKit::showRateAppPopup();
    RunFor(3.1);
    EXPECT_EQ(JournalLines("ShowInPlay").at(0)["width"], 316);

    Run("press 500 400\nwait 0.1");
    EXPECT_FALSE(Scenes::FindNode("InPlayAdvert"));
}

} // namespace

} // namespace testing_support

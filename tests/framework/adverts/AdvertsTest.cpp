/*
 * Asks the advert adapter for rewarded and interstitial adverts and checks when, how often and
 * with what answer the callbacks run. Each test starts a stage with a written device file and
 * makes its requests; where an advert really plays, it lets 3.5 seconds pass before looking. The
 * results list is shared by the recording callbacks of a test, so it also shows the order of the
 * answers.
 */
#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/adverts/UiRewardAdButton.h"
#include "framework/user/User.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using Adapter = AdvertisingAdapter;
using testing::ElementsAre;

class AdvertsTest : public testing_support::GameTest {
protected:
    static constexpr const char* stage = R"(
- {name: Adverts, template: core/adverts}
- name: Button
  components: {UiRewardAdButton: {_rewardAdButton: Advert, _ticketAdButton: Ticket}}
  children: [{name: Advert}, {name: Ticket}]
)";
    static constexpr double advertSeconds = 3.5;

    void StartWithDevice(std::string_view device = "{}") {
        // The device option is set before the scene starts, so that the adverts come up with it.
        settings.options.device = WriteFile("device.json", device);
        Provide("scenes/next.yaml", stage);
        StartScene(stage);
        RunFor(1);
    }

    Callback<bool> Recording(Ref<Object> owner) {
        return {owner, [this](bool earned) { results.push_back(earned); }};
    }

    std::vector<bool> results;
};

TEST_F(AdvertsTest, OnePlaysAtATimeUntilItsCallbackHasReturned) {
    StartWithDevice();
    const auto askAgain = [this](bool earned) {
        results.push_back(earned);
        Adapter::ShowRewardedAd(Recording(this), "from the callback");
    };
    Adapter::ShowRewardedAd({this, askAgain}, "first");
    Adapter::ShowRewardedAd(Recording(this), "second");
    EXPECT_TRUE(Adapter::isADPlaying());

    RunFor(advertSeconds);
    // The second request is refused at once with false, the first then earns true, and the request
    // made inside its callback is refused too, since that callback has not returned yet.
    EXPECT_THAT(results, ElementsAre(false, true, false));
    EXPECT_FALSE(Adapter::isADPlaying());
}

TEST_F(AdvertsTest, ACallerThatThrowsOrIsGoneDoesNotBlockLaterAdverts) {
    StartWithDevice();
    Adapter::ShowRewardedAd({this, [] { throw std::runtime_error("careless"); }}, "throws");
    RunFor(advertSeconds);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_FALSE(Adapter::isADPlaying());

    // The button's node owns this callback, and loading the next scene takes the node away, so the
    // results stay empty although the advert ran out.
    Adapter::ShowRewardedAd(Recording(NodeAt("Button")), "gone");
    EXPECT_TRUE(Adapter::isADPlaying());
    Scenes::Load("next");
    RunFor(advertSeconds);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Adapter::isADPlaying());
    // The next scene brings the Adverts template again, and still one adapter remains.
    EXPECT_EQ(Scenes::FindAll<Adapter>().size(), 1U);
}

TEST_F(AdvertsTest, ARefusedInterstitialCallsBackAtOnce) {
    StartWithDevice(
        R"({"interstitial": {"available": true, "refuses": true}, "interstitialInterval": 0})");
    int closed = 0;
    Adapter::ShowInterstitialAd(Adapter::inGamePlace, {this, [&] { ++closed; }});

    EXPECT_EQ(testing_support::JournalLines("ShowInterstitial").size(), 1U);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Adapter::isADPlaying());
}

TEST_F(AdvertsTest, ATicketIsSpentFirstEvenWithAdvertsOff) {
    StartWithDevice();
    Adapter::instance()->settings->enableAds = false;
    User::GetData()->AddMoneys(1, false, MoneyType::HardCurrency);

    std::vector<Adapter::SuccessType> ways;
    // The single unit of currency is spent in the first round, so the button shows its ticket face
    // first and its advert face in the second.
    for (const char* face : {"Button/Ticket", "Button/Advert"}) {
        At<UiRewardAdButton>("Button")->UpdateButton();
        EXPECT_THAT(NodeAt("Button")->Descendants(), ElementsAre(NodeAt(face)));
        Adapter::ShowRewardedAdWithHardCurrency(
            {this, [&](bool, Adapter::SuccessType way) { ways.push_back(way); }}, "boost");
    }

    EXPECT_THAT(ways,
                ElementsAre(Adapter::SuccessType::UseTickedAds, Adapter::SuccessType::ViewingAds));
    EXPECT_EQ(testing_support::TrackedEvents("ticket_outcome").at(0)["extra1"], "boost");
}

} // namespace
} // namespace Nerith::Core

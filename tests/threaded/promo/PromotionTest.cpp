/*
 * Runs the promotion service end to end against a local server: a test sets up cache files and
 * answers, starts the SDK, waits for an event, then checks files, visits and the box. Files and
 * answers have to be in place before Promote, because the SDK sends its request, drops stale files
 * and downloads creatives before the cross_cached event that Promote waits for. Callbacks set in
 * StartSdk fill the recorded events and opened addresses, and Await keeps frames running
 * meanwhile.
 */
#include "desktop/phone/DesktopSdk.h"
#include "engine/base/AwaitRealTime.h"
#include "engine/base/Json.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Files.h"
#include "promo/PromoServer.h"
#include "promo/SampleVideo.h"
#include "sdk/core/NetworkService.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/promo/CreativeCache.h"
#include "sdk/promo/CrossPromo.h"
#include "sdk/rewards/widgets/RIIPopupUtils.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace sdk;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* promoScene = R"(
- name: Box
  components:
    Canvas:
    CrossPromo: {promoRect: Frame, videoPlayer: Frame, promoButton: Frame}
  children:
    - {name: Frame, components: {RectTransform: 316, UiImage: , Button: , VideoPlayer: .}}
)";

class Promotion : public AppTest {
protected:
    static desktop::DeviceSettings& Phone() { return Service<desktop::Device>().settings; }

    // The endpoint is set and the phone connected before init, and the recorder is handed over
    // with init, so that events of the start are caught too. With no endpointPath the request
    // reaches the server as /promo/v1?bundle=.
    void StartSdk(const std::string& endpointPath = "") {
        Phone().promoEndpoint = server.Address() + endpointPath;
        desktop::DesktopSdk::Connect({});
        const auto record = [this](const std::string& name, const std::string& json) {
            events[name].push_back(ParseJson(json));
        };
        ZorvanKit::init({.eventTracked = record});
        Addresses::OnOpen().Add(this,
                                [this](const std::string& address) { opened.push_back(address); });
        StartScene(promoScene);
    }

    // Takes the lines as JSON values joined by commas, without the brackets. The answer is served
    // before the SDK starts, since the start leads to the request.
    void Promote(const std::string& lines) {
        server.Serve("/promo/v1", R"({"lines":[)" + lines + "]}");
        StartSdk();
        ASSERT_TRUE(Await([&] { return events.contains("cross_cached"); }));
    }

    // Also puts the video on the server under its id, so that the line's creative can be fetched.
    // A test that needs a failing creative replaces creative_url or calls server.Line itself.
    std::string VideoLine(const std::string& id, double cpm = 1) {
        server.Serve("/" + id, promo::MakeSampleVideo(10, promo::Backdrop::Blue));
        return server.Line(id, cpm);
    }

    // Gives back a new line with one key set to a string and leaves the given one as it was; calls
    // are nested to change several keys.
    static std::string With(const std::string& line, std::string_view key,
                            const std::string& value) {
        return WriteJson(ParseJson(line).Set(key, value));
    }

    /// The other threads run on the wall clock.
    bool Await(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
        // Step keeps the game's frames going during the wait. False means that the limit passed
        // first.
        return AwaitRealTime(condition, limit, [this] { Step(); });
    }

    // Both at calls throw when no such event was recorded, so a test waits for the event before it
    // asks for the text.
    std::string FirstText(const std::string& event) {
        return events.at(event).at(0)["extra1"].AsText();
    }
    static Ref<CrossPromo> Box() { return At<CrossPromo>("Box"); }

    promo::PromoServer server;
    // By name, each list in order of arrival: at(2) is the third event of its kind.
    std::map<std::string, std::vector<Value>> events;
    std::vector<std::string> opened;
};

TEST_F(Promotion, AVideoIsFetchedCachedPlayedTrackedAndClicked) {
    for (const char* name : {"zorvanpromo_old", "crosspromo_stale.mp4"}) {
        Files::Write(name, "old");
    }
    Phone().installedApps = {"example.owned"};
    Promote(VideoLine("owned") + "," + VideoLine("first") + "," + VideoLine("second"));

    // The body lists ids, not file names: crosspromo_stale.mp4 gives stale, and zorvanpromo_old
    // gives nothing.
    EXPECT_EQ(server.VisitsTo("/promo/v1?bundle=").at(0).body, R"(["stale"])");
    // The pattern matches both prefixes written above, so an old file left behind would count here
    // as well.
    EXPECT_EQ(Files::List("*promo_*").size(), 3U);
    EXPECT_EQ(FirstText("cross_installed"), R"({"owned":"The owned"})");

    Box()->Show();
    const Ref<UiImage> picture = At<UiImage>("Box/Frame");
    // Show returns before a frame of the video is ready, so the texture is read only once the
    // picture is enabled.
    ASSERT_TRUE(Await([&] { return picture->IsEnabled(); }));
    const Image frame = picture->sprite->Region(1).texture->GetImage();
    // The second coordinate counts upwards: 30 lies near the ground, 225 up in the sky.
    EXPECT_GT(frame.At(128, 30).r, 200) << "The ball, on the ground";
    EXPECT_GT(frame.At(128, 225).b, frame.At(128, 225).r + 100) << "The sky";

    // The box moves on while the tap is still being tracked. The loopback could answer between
    // two taps, on a loaded machine, so the answer waits until the box has moved on.
    server.Hold(true);
    At<Button>("Box/Frame")->Click();
    At<Button>("Box/Frame")->Click();
    Box()->Show();
    server.Hold(false);
    // The third cross_show comes without another call of Show: first, second, then first again.
    // The owned line gets no turn, as its app is installed.
    ASSERT_TRUE(Await([&] { return !opened.empty() && events["cross_show"].size() > 2; }));

    // The two taps count as one: a single address is opened, and a single click is tracked under
    // the id from cross_click_id.
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("/store/apps/details?id=example.first")));
    EXPECT_EQ(server.VisitsTo("/click?id=first&click_id=" + FirstText("cross_click_id")).size(),
              1U);
    EXPECT_TRUE(Await([&] { return !server.VisitsTo("/impression?id=second").empty(); }));
    EXPECT_EQ(events["cross_show"].at(2)["extra2"], "first") << "After the end of the second video";
}

TEST_F(Promotion, HostileLinesAreOrdinaryFailures) {
    const std::string good = VideoLine("good");
    // A line that is no object, and an id that would lead out of the cache's folder if it were
    // used as a file name.
    std::string lines = "null," + With(good, "external_id", "../escape");
    for (const std::string& url :
         {std::string("file:///etc/hostname"), server.Address() + "/to-file",
          server.Address() + "/broken", server.Address() + "/endless"}) {
        // The length of the text so far serves as an id: it grows with each line added, so no two
        // lines share one.
        lines += "," +
                 With(With(good, "external_id", std::to_string(lines.size())), "creative_url", url);
    }
    // The usable line comes last, so it is reached only if the ones before it are passed over. Its
    // result_url cannot be visited, yet the tap still has to open the store.
    Promote(lines + "," +
            With(With(good, "result_url", "file:///etc/hostname"), "app_store_id", "a&b"));

    EXPECT_THAT(Files::List("*promo_*"), ElementsAre("crosspromo_good.mp4"));
    EXPECT_THAT(FirstText("cross_config"), testing::Not(HasSubstr("escape")));

    Box()->Show();
    At<Button>("Box/Frame")->Click();
    ASSERT_TRUE(Await([&] { return !opened.empty(); }));
    // The ampersand is escaped as %26, so it stays part of the id and does not begin another
    // parameter.
    EXPECT_THAT(opened.front(), testing::EndsWith("?id=a%26b"));
}

TEST_F(Promotion, AVideoThatCannotBeDecodedClosesTheBox) {
    // A playlist that names a local file, in place of a video. It is fetched like any creative,
    // and the error comes only after Show.
    server.Serve("/junk", "#EXTM3U\nfile:///etc/hostname\n");
    Promote(server.Line("junk", 1));

    Box()->Show();
    ASSERT_TRUE(Await([&] { return events.contains("cross_error"); }));
    EXPECT_FALSE(NodeAt("Box/Frame")->IsActiveSelf());
    // An absence can only be waited out, so this takes the whole 500 ms when the test passes.
    EXPECT_FALSE(Await([&] { return !server.VisitsTo("/impression").empty(); }, 500ms))
        << "Nothing was shown, so nothing counts";
}

TEST_F(Promotion, TheCacheKeepsToItsBoundsWhateverTheServerNames) {
    // Files that seem large, but take no room: the older is past the bound of bytes.
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& [id, age] : {std::pair{"older", 2h}, std::pair{"newer", 1h}}) {
        const std::string name = fmt::format("crosspromo_{}.mp4", id);
        Files::Write(name, "");
        // 40 << 20 is 40 MiB. The two files make 80 MiB, which is past the bound of bytes, while
        // the newer one alone is within it.
        std::filesystem::resize_file(*Files::PathOf(name), 40 << 20);
        std::filesystem::last_write_time(*Files::PathOf(name), now - age);
    }
    std::string lines = VideoLine("newer");
    // With newer first, line0 to line8 make ten lines, more than the cache may hold; line7 is the
    // ninth of them.
    for (int count = 0; count < 9; ++count) {
        lines += "," + VideoLine(fmt::format("line{}", count));
    }
    Promote(lines);

    const std::vector<std::string> kept = Files::List("crosspromo_*");
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(CreativeCache::mostFiles));
    // The list is in order of name, and newer sorts after line0 and the others, so it comes last.
    EXPECT_EQ(kept.back(), "crosspromo_newer.mp4");
    EXPECT_TRUE(Logged("crosspromo_older.mp4 is removed"));
    EXPECT_TRUE(Logged("The creative of line7 is not downloaded: the cache is full"));
}

TEST_F(Promotion, ADownloadMayNotTakeTheCachePastItsBoundOfBytes) {
    Files::Write("crosspromo_full.mp4", "");
    // Leaves room for 100 bytes, less than a sample video takes, so the download of large is cut
    // short.
    std::filesystem::resize_file(*Files::PathOf("crosspromo_full.mp4"),
                                 CreativeCache::mostBytes - 100);
    Promote(VideoLine("full") + "," + VideoLine("large") + "," + VideoLine("later1") + "," +
            VideoLine("later2"));

    EXPECT_THAT(Files::List("crosspromo_*"), ElementsAre("crosspromo_full.mp4"));
    EXPECT_EQ(FirstText("cross_downloaded"), "No downloaded cross promo creatives");
    // The download of large has to begin before it proves too big. After that the cache counts as
    // full, and the later lines are not even asked for.
    EXPECT_EQ(server.VisitsTo("/large").size(), 1U);
    EXPECT_TRUE(server.VisitsTo("/later").empty()) << "Each would be cut short in the same way";
    EXPECT_TRUE(Logged("The creative of later2 is not downloaded: the cache is full"));
}

TEST_F(Promotion, ADownloadThatFailsOtherwiseSkipsOnlyItsOwnLine) {
    Files::Write("crosspromo_cached.mp4", "");
    std::filesystem::resize_file(*Files::PathOf("crosspromo_cached.mp4"), 35 << 20);
    server.Serve("/empty", "");
    std::string lines = VideoLine("cached");
    // A time-out fails as these do, but waits out the whole time the loader allows.
    const std::string failures[] = {
        server.Address() + "/missing", server.Address() + "/broken", server.Address() + "/empty",
        server.Address() + "/to-file", "http://127.0.0.1:1/refused", "file:///etc/hostname",
    };
    for (const std::string& url : failures) {
        // The text grows with each turn, which makes each id different.
        const std::string id = fmt::format("failing{}", lines.size());
        lines += "," + With(server.Line(id, 1), "creative_url", url);
    }
    Promote(lines + "," + VideoLine("fresh"));

    // One visit each: a failed download is not tried again.
    EXPECT_EQ(server.VisitsTo("/missing").size(), 1U);
    EXPECT_EQ(server.VisitsTo("/to-file").size(), 1U);
    EXPECT_THAT(Files::List("crosspromo_*"),
                ElementsAre("crosspromo_cached.mp4", "crosspromo_fresh.mp4"));
    EXPECT_EQ(FirstText("cross_downloaded"), R"({"fresh":"The fresh"})");
    // None of these failures may mark the cache as full, or fresh, the last line, would be
    // skipped.
    EXPECT_FALSE(Logged("the cache is full"));
}

TEST_F(Promotion, StaleCreativesGoWhetherOrNotTheyAreVideos) {
    // Fills the cache to its bound of files. The new video finds room only because files that no
    // line names are removed before the download.
    for (int index = 0; index < CreativeCache::mostFiles; ++index) {
        Files::Write(fmt::format("crosspromo_picture{}", index), "a picture");
    }
    Promote(VideoLine("new"));

    EXPECT_EQ(server.VisitsTo("/promo/v1?bundle=").at(0).body, "");
    EXPECT_THAT(Files::List("crosspromo_*"), ElementsAre("crosspromo_new.mp4"));
    EXPECT_EQ(FirstText("cross_cached"), R"({"new":"The new"})");
}

// The request names the videos in the cache, and no other file: the server sends the lines of
// those again, but with no need to fetch their creatives.
TEST_F(Promotion, OnlyCachedVideosAreNamedInTheRequest) {
    // Each case pairs the files in the cache with the body expected. Only names that end in .mp4
    // give an id, and with none of them the body is empty, not an empty list.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"crosspromo_pic", "crosspromo_stale", "crosspromo_vid.mp4"}, R"(["vid"])"},
        {{"crosspromo_pic.png", "crosspromo_a.mp4", "crosspromo_b.mp4"}, R"(["a","b"])"},
        {{"crosspromo_x.mp4.part", "crosspromo_x.mp4"}, R"(["x"])"},
        {{"crosspromo_pic"}, ""},
    };
    bool isFirst = true;
    for (const auto& [files, body] : cases) {
        if (!std::exchange(isFirst, false)) {
            Restart();
            // Without this, Promote would find the cross_cached event of the case before and
            // return at once.
            events.clear();
        }
        // The case before left crosspromo_vid.mp4 behind, which would add its id to the next
        // request.
        Files::DeleteMatching("crosspromo_*");
        for (const std::string& name : files) {
            Files::Write(name, "a creative");
        }
        Promote(VideoLine("vid"));
        // The server outlives the restarts and keeps the visits of earlier cases, so the last one
        // belongs to this case.
        EXPECT_EQ(server.VisitsTo("/promo/v1?bundle=").back().body, body) << files.front();
        EXPECT_THAT(Files::List("crosspromo_*"), ElementsAre("crosspromo_vid.mp4"))
            << files.front();
    }
}

TEST_F(Promotion, ACreativeStaysOnlyAsWhatItsLineNowNames) {
    Files::Write("crosspromo_kept", "a picture");
    Files::Write("crosspromo_changed.mp4", "a video");
    const auto picture = [this](const std::string& id) {
        return With(VideoLine(id), "creative_type", "picture");
    };
    // A picture's file has no .mp4 ending. So crosspromo_kept already fits its line and is not
    // fetched, while crosspromo_changed.mp4 gives way to a newly fetched crosspromo_changed.
    Promote(picture("kept") + "," + picture("changed"));

    EXPECT_EQ(server.VisitsTo("/promo/v1?bundle=").at(0).body, R"(["changed"])");
    EXPECT_THAT(Files::List("crosspromo_*"), ElementsAre("crosspromo_changed", "crosspromo_kept"));
    EXPECT_TRUE(server.VisitsTo("/kept").empty());
    EXPECT_EQ(server.VisitsTo("/changed").size(), 1U);
}

TEST_F(Promotion, BrokenJsonIsReportedAndLeavesNothingToShow) {
    // The text breaks off inside the list; its 10 characters are the Data Size reported below.
    server.Serve("/promo/v1", R"({"lines":[)");
    StartSdk();

    ASSERT_TRUE(Await([&] { return events.contains("zk_engine_exception"); }));
    EXPECT_THAT(FirstText("zk_engine_exception"), HasSubstr("Data Size: 10"));
    EXPECT_EQ(Box()->ShowMediated(), 0);
}

TEST_F(Promotion, AStalledServerHoldsUpNeitherFramesNorTheEnd) {
    StartSdk("/stall");
    ASSERT_TRUE(Await([&] { return !server.VisitsTo("/stall").empty(); }));

    Step(10);
    EXPECT_FALSE(CrossPromoService::IsAvailable());

    // Against a restart with no request under way, as a loaded machine makes both slower.
    const auto timedRestart = [this] {
        const auto start = std::chrono::steady_clock::now();
        Restart();
        return std::chrono::steady_clock::now() - start;
    };
    // The order matters: the first restart ends the app with the stalled request, and since the
    // SDK is not started again, the second has none to end.
    const auto stalled = timedRestart();
    const auto unhindered = timedRestart();
    EXPECT_LT(stalled, unhindered + 2s) << "The request would wait for 3";
}

// What went wrong is told in words for the log, and by its kind for the code that acts on it.
TEST_F(Promotion, RequestsThatFailSayWhy) {
    StartSdk();
    struct Case {
        std::string path;
        std::string error;
        HttpOutcome outcome;
    };
    const Case cases[] = {
        {"/broken", "Request failed. Error status code: 500.", HttpOutcome::answered},
        {"/stall", "NetworkService GetAsString method exception: Timeout", HttpOutcome::failed},
        {"/endless", "longer than", HttpOutcome::tooLong},
    };
    for (const Case& request : cases) {
        // Shared with the callback that fills it in, so it is read only after the task has
        // completed.
        const auto answer = std::make_shared<NetworkService::Answer>();
        const HttpTask task = NetworkService::GetAsString(server.Address() + request.path, 1,
                                                          NetworkService::Into(answer));
        ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
        EXPECT_THAT(answer->error, HasSubstr(request.error));
        // An error status such as 500 still counts as answered: the outcome tells whether a reply
        // came, the error whether it is of use.
        EXPECT_EQ(answer->outcome, request.outcome) << request.path;
        EXPECT_EQ(answer->data, "");
    }
}

TEST_F(Promotion, ASchemeMayBeWrittenInCapitals) {
    server.Serve("/text", "words");
    StartSdk();

    const auto answer = std::make_shared<NetworkService::Answer>();
    // substr(4) drops the four letters of http and keeps the rest of the address, from the colon
    // on.
    const std::string url = "HTTP" + server.Address().substr(4) + "/text";
    const HttpTask task = NetworkService::GetAsString(url, 5, NetworkService::Into(answer));
    ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    EXPECT_EQ(answer->data, "words");
}

TEST_F(Promotion, MediationGivesATieToTheInPlayAdvertAndSurvivesItsScene) {
    // A Revenue of 0.0001 weighs the same as a cpm of 10: dear, at 11, beats it, and even, at 10,
    // ties with it.
    Phone().inPlay = {.available = true, .best = {.Revenue = 0.0001}};
    Promote(VideoLine("dear", 11) + "," + VideoLine("even", 10));
    RemoteConfigManager::Apply(R"({"runtime":{"inplay_type":2},"ads_settings":{"inplay_id":"a"}})");

    Box()->Show();
    EXPECT_TRUE(NodeAt("Box/Frame")->IsActiveSelf());

    Provide("scenes/next.yaml", promoScene);
    Scenes::Load("next");
    Step(2);
    // The second Show comes to the line even, and the tie goes to the in-play advert, so the box's
    // frame stays hidden.
    Box()->Show();
    EXPECT_FALSE(NodeAt("Box/Frame")->IsActiveSelf());
    EXPECT_TRUE(Scenes::FindNode("InPlayAdvert"));
    EXPECT_EQ(events["zk_inplay_compare"].at(1)["param1"], 1);
}

TEST_F(Promotion, PicturesAreDownloadedWithinLimits) {
    server.Serve("/small", Image::Filled({3, 2}).EncodePng());
    // One pixel wider than 2048 by 2048, which is enough to be refused.
    server.Serve("/huge", Image::Filled({2049, 2048}).EncodePng());
    StartSdk();

    for (const std::string path : {"/small", "/huge", "/endless"}) {
        // The optional tells no answer yet from an answer without a sprite, which is how a failed
        // download arrives.
        std::optional<Ref<Sprite>> loaded;
        RIIPopupUtils::LoadSprite(server.Address() + path,
                                  {this, [&](Ref<Sprite> sprite) { loaded = sprite; }});
        ASSERT_TRUE(Await([&] { return loaded.has_value(); }));
        EXPECT_EQ(*loaded ? (*loaded)->size.x : 0, path == "/small" ? 3 : 0) << path;

        // Also called with the empty reference of a failed download. After one more frame a
        // discarded sprite's reference reads as empty.
        RIIPopupUtils::Discard(*loaded);
        Step();
        EXPECT_FALSE(*loaded) << path;
    }
}

} // namespace

} // namespace testing_support

/*
 * Builds an app with a fixed seed and a virtual start time for each test, and fails the test if
 * faults are left once that app has quit. Provided content is kept in the fixture as well as
 * handed to the app, because a restart builds a new app and provides it all again. A scene written
 * in a test takes the same path, so a restart finds it too.
 */
#include "support/AppTest.h"

#include "engine/scene/Content.h"

#include <algorithm>

namespace testing_support {

using namespace engine;

namespace {

constexpr std::string_view testScene = "test";
constexpr Time::Utc testUtc = std::chrono::sys_days(std::chrono::January / 1 / 2030);

} // namespace

AppTest::AppTest() {
    Faults::Reset();
    MakeApp();
}

AppTest::~AppTest() {
    _app->Quit();
    EXPECT_EQ(TakeFaults(), 0) << "The log above names the faults";
}

void AppTest::MakeApp() {
    _app = std::make_unique<App>(
        AppSettings{.dataFolder = DataFolder(), .seed = 1, .virtualUtc = testUtc});

    _log.Listen();
    for (const auto& [path, text] : _provided) {
        Content::Provide(path, text);
    }
}

void AppTest::Provide(std::string path, std::string text) {
    Content::Provide(path, text);
    _provided.emplace_back(std::move(path), std::move(text));
}

void AppTest::StartScene(std::string yaml) {
    Provide(fmt::format("scenes/{}.yaml", testScene), std::move(yaml));
    _app->Start(testScene);
}

void AppTest::Restart() {
    _app->Quit();
    // Destroyed before `MakeApp` builds the next: assigning over it would construct the new app
    // while the old one still existed.
    _app.reset();
    MakeApp();
    _app->Start(testScene);
}

void AppTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _app->RunFrame(frameSeconds);
    }
}

void AppTest::RunFor(float seconds) {
    // Whole frames only: 0.51 seconds are 30.6 frames, so 31 are run.
    Step(RoundToInt(seconds / frameSeconds));
}

Ref<Node> AppTest::NodeAt(std::string_view path) {
    const Ref<Node> node = Scenes::FindNode(path);
    if (!node) {
        throw std::runtime_error(fmt::format("there is no node at {}", path));
    }
    return node;
}

int AppTest::TakeFaults() {
    const int count = Faults::Count();
    Faults::Reset();
    return count;
}

void LogRecorder::Listen() {
    // Without this, a second call would leave two listeners and record each line twice.
    Log::OnLine().RemoveAll(this);
    Log::OnLine().Add(this, [this](const LogLine& line) { _lines.push_back(line.text); });
}

bool LogRecorder::Contains(std::string_view text) {
    return Count(text) > 0;
}

int LogRecorder::Count(std::string_view text) {
    // Lines may still wait for delivery, so they are delivered before the count.
    Log::Deliver();
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace testing_support

/*
 * Checks how work from other threads reaches the main thread through the dispatcher: posts are
 * queued for a frame, and sends block their thread until a frame has answered them. The test
 * thread is the main thread, so it has to keep stepping frames while a worker waits. Quitting is
 * tested both with a send still waiting and with the phone's callbacks on their way.
 */
#include "desktop/phone/DesktopSdk.h"
#include "engine/base/AwaitRealTime.h"
#include "sdk/core/ZKMainThreadDispatcher.h"
#include "sdk/core/ZorvanKit.h"
#include "support/AppTest.h"

#include <future>
#include <thread>

namespace testing_support {
namespace {

using namespace sdk;
using namespace std::chrono_literals;
using Dispatcher = ZKMainThreadDispatcher;

class Dispatching : public AppTest {
protected:
    void StartDispatcher(std::string scene = "[]") {
        Dispatcher::RuntimeInitialize();
        StartScene(std::move(scene));
    }

    static std::future<int> SendFromWorker(std::function<int()> function) {
        return std::async(std::launch::async, [function] { return Dispatcher::Send(function); });
    }

    /// The worker runs on the wall clock, so the wait is bounded in real time.
    int StepUntilAnswered(std::future<int> answer) {
        // Steps frames between looks at the future: blocking in `get` here would hang, as the
        // answer needs a frame from this very thread.
        const bool isAnswered =
            AwaitRealTime([&] { return answer.wait_for(0ms) == std::future_status::ready; }, 30s,
                          [this] { Step(); });
        if (!isAnswered) {
            ADD_FAILURE() << "no answer within 30 s";
            return 0;
        }
        return answer.get();
    }
};

TEST_F(Dispatching, PostsRunInOrderInTheNextFrameWhateverOneThrows) {
    StartDispatcher("[{name: Second, components: {ZKMainThreadDispatcher: }}]");
    std::string order;
    // Runs inside the first frame's drain. The post from another thread is queued for the next
    // frame, while the one from the main thread runs at once: "nested" comes before "third", and
    // "later" comes last although it was posted first.
    const auto postDuringDrain = [&] {
        std::jthread([&] { Dispatcher::Post([&] { order += "later"; }); }).join();
        Dispatcher::Post([&] { order += "nested "; });
    };
    // Joined before the first step, so all three posts are queued by then and the empty `order`
    // shows that none ran on the worker.
    std::jthread([&] {
        Dispatcher::Post(postDuringDrain);
        Dispatcher::Post([] { throw std::runtime_error("planted"); });
        Dispatcher::Post([&] { order += "third "; });
    }).join();
    EXPECT_EQ(order, "");

    Step();
    EXPECT_EQ(order, "nested third ");
    Step();
    EXPECT_EQ(order, "nested third later");
    EXPECT_TRUE(Logged("[ZKMainThreadDispatcher] Action error: planted"));
    EXPECT_FALSE(Scenes::FindNode("Second"));
}

TEST_F(Dispatching, SendCarriesValuesAndErrorsBack) {
    // No dispatcher has started yet, so the send throws on the worker and the future carries the
    // error here.
    EXPECT_THROW(SendFromWorker([] { return 1; }).get(), std::logic_error);

    StartDispatcher();
    EXPECT_EQ(StepUntilAnswered(SendFromWorker([] { return Dispatcher::IsMainThread() ? 7 : 0; })),
              7);
    // A `std::range_error` is no `std::logic_error`, so it can't be mistaken for the dispatcher's
    // own refusal.
    EXPECT_THROW(
        StepUntilAnswered(SendFromWorker([]() -> int { throw std::range_error("planted"); })),
        std::range_error);
}

TEST_F(Dispatching, QuittingFailsASendThatWaits) {
    StartDispatcher();
    std::future<int> answer = SendFromWorker([] { return 1; });
    // No frame runs during these 50 ms, so the send is still waiting when the app quits.
    EXPECT_EQ(answer.wait_for(50ms), std::future_status::timeout);

    GetApp().Quit();
    EXPECT_THROW(answer.get(), std::logic_error);
}

/// On the system's clock nothing waits for the phone's thread, so its callbacks race the quit.
TEST(DispatchingOnTheRealClock, QuittingWithCallbacksInFlightIsHarmless) {
    // Quits after 0, 1 and up to 19 frames, to meet the callbacks at different stages.
    for (int frames = 0; frames < 20; ++frames) {
        const TemporaryFolder data;
        App app({.dataFolder = data.Path()});
        Service<desktop::Device>().settings.startSeconds = 0.05f;
        desktop::DesktopSdk::Connect({});
        ZorvanKit::init({});

        for (int frame = 0; frame < frames; ++frame) {
            app.RunFrame(0.004f);
        }
        app.Quit();
    }
    EXPECT_EQ(Faults::Count(), 0);
}

} // namespace
} // namespace testing_support

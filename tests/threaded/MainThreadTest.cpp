#include "engine/scene/Roster.h"
#include "engine/ui/RectTransform.h"
#include "sdk/promo/CrossPromo.h"
#include "support/AppTest.h"

#include <thread>

namespace testing_support {
namespace {

using namespace engine;

/// Each is looked up for the first time in one case, as the first look-up is what fills the tables.
class StrayFinal final : public Component {
public:
    static void Describe(Type<StrayFinal>&) {}
};

class StrayBase : public Component {
public:
    static void Describe(Type<StrayBase>&) {}
};

struct StrayInterface {
    virtual ~StrayInterface() = default;
};

struct StrayLookup {
    virtual ~StrayLookup() = default;
};

} // namespace

SKERRY_REGISTER(StrayFinal);
SKERRY_REGISTER(StrayBase);

namespace {

struct StrayCall {
    std::string_view name;
    std::function<void()> call;
    std::string_view logged;
};

/// A scene with a component of each kind, looked up by nothing yet.
constexpr const char* scene = R"(
- {name: Plain, components: {StrayBase: , RectTransform: }}
)";

class MainThreadOnly : public AppTest {
protected:
    MainThreadOnly() { StartScene(scene); }

    static Ref<Component> Plain() { return NodeAt("Plain")->Find<StrayBase>(); }
};

TEST_F(MainThreadOnly, EachTableLearntOnFirstUseIsAFaultFromAnotherThread) {
    const std::vector<StrayCall> calls = {
        {"a final class's type", [] { NodeAt("Plain")->Find<StrayFinal>(); },
         "Learning the type of a final class"},
        {"a component's kinship", [] { Plain()->As<StrayInterface>(); },
         "Learning the kinship of a type"},
        {"a number for look-ups", [] { detail::LookupNumber<StrayLookup>(); },
         "Numbering a class for look-ups"},
        {"a roster", [] { Roster<StrayBase>::Members(); }, "A roster of components"},
        {"a placing pass", [] { const RectTransform::PlacingPass pass; },
         "The placing passes of rectangles"},
        {"the promotion box that shows", [] { sdk::CrossPromo::IsAnyShowing(); },
         "The promotion box that shows"},
    };

    for (const StrayCall& stray : calls) {
        std::jthread(stray.call).join();
        EXPECT_GE(TakeFaults(), 1) << stray.name;
        EXPECT_TRUE(Logged(std::string(stray.logged) + " is for the main thread only"))
            << stray.name;

        // On the main thread the same call is no fault.
        stray.call();
        EXPECT_EQ(TakeFaults(), 0) << stray.name;
    }
}

TEST_F(MainThreadOnly, TheThreadOfTheLatestAppIsTheMainOne) {
    EXPECT_TRUE(MainThread::IsCurrent());
    bool isMainElsewhere = true;
    std::jthread([&] { isMainElsewhere = MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(isMainElsewhere);
}

/// A test may end the game and start it again, on this thread or another.
TEST(MainThreadOfEachApp, IsTheThreadThatMadeItUntilItEnds) {
    bool isMainInItsApp = false;
    bool isOtherMain = true;
    std::jthread([&] {
        const TemporaryFolder data;
        const App app({.dataFolder = data.Path()});
        isMainInItsApp = MainThread::IsCurrent();
        std::jthread([&] { isOtherMain = MainThread::IsCurrent(); }).join();
    }).join();
    EXPECT_TRUE(isMainInItsApp);
    EXPECT_FALSE(isOtherMain);

    // Its thread is gone, and with no app every thread counts as main.
    EXPECT_TRUE(MainThread::IsCurrent());
    const TemporaryFolder data;
    const App app({.dataFolder = data.Path()});
    EXPECT_TRUE(MainThread::IsCurrent());
    EXPECT_EQ(Faults::Count(), 0);
}

} // namespace
} // namespace testing_support

#include "engine/tween/Tween.h"
#include "fixtures/GameTest.h"

namespace testing_support {
namespace {

using namespace engine;

/// Does each frame what play does all through a stage: a flight whose callbacks capture more than
/// a pointer, with a listener for its landing, and a routine that waits.
class Churn final : public Component {
public:
    static void Describe(Type<Churn>& /*type*/) {}

    int landings = 0;

private:
    void OnFrame() override {
        const Vector3 from = GetNode()->Position();
        const Vector3 to = from + Vector3(1, 0, 0);
        tween::Number(
            0, 1, flightSeconds,
            {this, [this, from, to](float t) { GetNode()->SetPosition(Lerp(from, to, t)); }})
            .OnComplete({this, [this, from, to] { landings += from != to ? 1 : 0; }});
        Start(Pause());
    }

    static Routine Pause() { co_await GameSeconds(pauseSeconds); }

    static constexpr float flightSeconds = 0.5f;
    static constexpr float pauseSeconds = 0.3f;
};

SKERRY_REGISTER(Churn);

using SteadyFrames = GameTest;

// Once every kind of object has been made as often as it is at once, the frames take nothing from
// the heap: what ends gives its memory to what begins. (Under the sanitizers nothing is counted.)
TEST_F(SteadyFrames, MakeAndEndTweensAndRoutinesWithoutTheHeap) {
    StartScene("[{name: Flyer, components: {Churn: }}]");
    Run("wait 2\nmeasure\nwait 5");

    // The runner counts each frame's allocations, leaving out its own bookkeeping.
    EXPECT_EQ(Sim().report.ToValue()["allocationsPerFrame"].AsDouble(), 0);
    EXPECT_GT(At<Churn>("Flyer")->landings, 250) << "The flights landed";
}

} // namespace
} // namespace testing_support

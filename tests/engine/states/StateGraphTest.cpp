/*
 * Drives a state graph whose events call back into a component that writes a trace or triggers the
 * next state. The fixture builds both from one template and steps once, so a test begins in Idle
 * with the entry events already in the trace.
 */
#include "engine/states/StateGraph.h"

#include "support/AppTest.h"

namespace engine {
namespace {

class GraphBrain final : public Component {
public:
    static void Describe(Type<GraphBrain>& type) {
        type.Operation("Note", &GraphBrain::Note);
        type.Operation("Go", &GraphBrain::Go);
    }

    void Note(const std::string& mark) { trace += mark + " "; }
    void Go(const std::string& state) { Find<StateGraph>()->Trigger(state); }

    std::string trace;

private:
    void OnFirstFrame() override { Note("first"); }
};

SKERRY_REGISTER(GraphBrain);

class StateGraphTest : public testing_support::AppTest {
protected:
    StateGraphTest() {
        Provide("templates/worker.yaml", R"(
components:
  GraphBrain:
  StateGraph:
    entry: Idle
    states:
      Idle: {to: [Plan], onEnter: [GraphBrain.Note(idle)], onExit: [GraphBrain.Note(woken)]}
      Plan: {to: [Work], onEnter: [GraphBrain.Go(Work), GraphBrain.Note(planned)]}
      Work: {to: [Idle, Home], onFrame: [GraphBrain.Note(work)], onExit: [GraphBrain.Go(Home)]}
      Home: {onEnter: [GraphBrain.Note(home)]}
)");
        StartScene();
        graph = Instantiate(LoadTemplate("worker"))->Find<StateGraph>();
        Step();
    }

    std::string TakeTrace() { return std::exchange(graph->Find<GraphBrain>()->trace, {}); }

    Ref<StateGraph> graph;
};

TEST_F(StateGraphTest, StartsFirstAndTriggersAtOnceEvenFromItsOwnEvents) {
    // The graph enters its entry state before the brain's first step, although the brain is listed
    // first.
    EXPECT_EQ(TakeTrace(), "idle first ");

    // Plan's first event moves on to Work at once, yet Plan's remaining event still runs, hence
    // "planned".
    graph->Trigger("Plan");
    EXPECT_EQ(graph->CurrentState(), "Work");
    Step(2);
    EXPECT_EQ(TakeTrace(), "woken planned work work ");

    // Leaving Work triggers Home, and that request wins over the one for Idle, whose enter event
    // never runs.
    graph->Trigger("Idle");
    EXPECT_EQ(graph->CurrentState(), "Home");
    EXPECT_EQ(TakeTrace(), "home ");
}

TEST_F(StateGraphTest, AMissingTransitionWarnsButCanBeForced) {
    TakeTrace();
    graph->Trigger("Home");
    graph->Force("Nowhere");
    EXPECT_EQ(graph->CurrentState(), "Idle");
    EXPECT_TRUE(Logged("no transition from \"Idle\" to \"Home\""));
    EXPECT_TRUE(Logged("no state \"Nowhere\""));

    // A forced change skips the exit events: "woken" from Idle is not in the trace.
    graph->Force("Home");
    EXPECT_EQ(TakeTrace(), "home ");
}

} // namespace
} // namespace engine

#include "support/AppTest.h"

namespace testing_support {
namespace {

using namespace engine;

/// Keeps itself on its roster, as a component that others count without walking the scene would.
class Counted final : public Component {
    void OnEnable() override { Roster<Counted>::Join(*this); }
    void OnDisable() override { Roster<Counted>::Leave(*this); }
};

SKERRY_REGISTER(Counted);

using RosterTest = AppTest;

std::vector<std::string> NamesOnRoster() {
    std::vector<std::string> names;
    for (const Ref<Counted>& member : Roster<Counted>::Members()) {
        names.push_back(member->Name());
    }
    return names;
}

TEST_F(RosterTest, HoldsTheActiveAndEnabledAsTheyComeAndGo) {
    StartScene(R"(
- {name: A, components: {Counted: }}
- {name: B, active: false, components: {Counted: }}
- name: C
  children: [{name: D, components: {Counted: }}]
)");
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("A", "D"));

    NodeAt("B")->SetActive(true);
    NodeAt("C")->SetActive(false);
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("A", "B"));

    At<Counted>("A")->SetEnabled(false);
    Ref<Node> added = Node::Create("E");
    added->AddComponent<Counted>();
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("B", "E"));

    Destroy(NodeAt("B"));
    DestroyNow(added);
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("B"));
    Step();
    EXPECT_TRUE(NamesOnRoster().empty());

    NodeAt("C")->SetActive(true);
    At<Counted>("A")->SetEnabled(true);
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("D", "A"));
}

// A swap frees the old scene's components: none of them may stay on the roster, but what is kept
// across scenes stays on it.
TEST_F(RosterTest, LosesTheOldScenesMembersAtASwap) {
    Provide("scenes/next.yaml", "[{name: F, components: {Counted: }}]");
    StartScene("[{name: A, components: {Counted: }}, {name: K, components: {Counted: }}]");
    NodeAt("K")->KeepAcrossScenes();
    Scenes::Load("next");
    Step(2);
    ASSERT_EQ(Scenes::ActivePath(), "next");
    EXPECT_THAT(NamesOnRoster(), testing::ElementsAre("K", "F"));
}

} // namespace
} // namespace testing_support

#include "framework/movement/Player.h"
#include "framework/population/DynamicObjectsEditor.h"
#include "framework/population/NamesDatabase.h"
#include "support/AppTest.h"

namespace Nerith::Core {
namespace {

class Visitor final : public Player {
public:
    float PlayerProgress() const override { return 0; }

private:
    // The player is found through the shared instance, so this has to be set before distances to
    // it can matter.
    void OnCreate() override { instance = this; }
};

using PopulationTest = testing_support::AppTest;

TEST_F(PopulationTest, EachNameIsDrawnOnceAndEmptyListsGiveNothing) {
    StartScene(
        R"([{name: Names, components: {NamesDatabase: {femaleNamesAsset: {text: "A\nB"}}}}])");
    const auto names = At<NamesDatabase>("Names");

    const std::string drawn = names->GetFemaleName() + names->GetFemaleName();
    EXPECT_TRUE(drawn == "AB" || drawn == "BA");
    EXPECT_EQ(names->GetFemaleName() + names->GetHobby(), "");
    EXPECT_FALSE(names->GetCountries());
}

TEST_F(PopulationTest, APointIsFilledOnceWhenThePlayerComesNearOrOnEveryRequest) {
    Provide("templates/thing.yaml", "name: Thing");
    StartScene(R"(
- name: Points
  components:
    DynamicObjectsEditor:
      groups:
        - {prefab: "template:thing", dynamicLoadDistance: 5, dynamicPoints: [{point: [9, 0, 0]}]}
        - {prefab: "template:thing", dynamicPoints: [{point: 0}]}
)");
    const auto things = [] {
        return std::ranges::count(Scenes::RootNodes(), "Thing", &Node::Name);
    };
    Step();
    Node::Create("Walker")->AddComponent<Visitor>();
    Step();
    EXPECT_EQ(things(), 0);

    // From 5 to the point at 9 is a distance of 4, inside the limit of 5. The two extra steps must
    // not fill it again.
    NodeAt("Walker")->SetPosition({5, 0, 0});
    Step(3);
    EXPECT_EQ(things(), 1);

    // Each call adds one copy at the group without a distance, so 1 becomes 3.
    At<DynamicObjectsEditor>("Points")->Respawn();
    At<DynamicObjectsEditor>("Points")->Respawn();
    EXPECT_EQ(things(), 3);
}

} // namespace
} // namespace Nerith::Core

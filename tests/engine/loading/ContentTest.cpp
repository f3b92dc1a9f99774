/*
 * Loads YAML content given as text and checks the nodes, components and assets that come of it, or
 * the messages when it is wrong. Provide puts a text under a content path, which has to happen
 * before the StartScene, Load or CheckContent that reads it. The fixture's lamp template serves
 * several tests, so its wiring decides many of the expected values.
 */
#include "engine/scene/Content.h"

#include "engine/loading/ContentCheck.h"
#include "fixtures/Probe.h"

namespace testing_support {
namespace {

struct TestRules final : Asset {
    static void Describe(Type<TestRules>& type) {
        type.Field("speed", &TestRules::speed);
        type.Field("prices", &TestRules::prices);
        type.Field("next", &TestRules::next);
    }

    float speed = 0;
    Table<int> prices;
    Ref<TestRules> next;
};

struct TestSpawner final : Component {
    static void Describe(Type<TestSpawner>& type) {
        // Being required is what makes an empty TestSpawner an error in the wrong content below.
        type.Field("spawned", &TestSpawner::spawned).Required();
        type.Field("rules", &TestSpawner::rules);
    }

    Ref<Probe> spawned;
    Ref<TestRules> rules;
};

SKERRY_REGISTER(TestRules);
SKERRY_REGISTER(TestSpawner);

class Loading : public AppTest {
protected:
    // The root's peer is Bulb and Bulb's peer is the root, so following peer twice leads back. The
    // first wire passes the signal's number on; the second has a fixed argument.
    Loading() {
        Provide("templates/lamp.yaml", R"(
components:
  Probe: {number: 1, peer: Bulb, onSignal: [Bulb/Probe.SetNumber, Bulb/Node.SetActive(false)]}
children:
  - {name: Bulb, components: {Probe: {peer: /}}}
)");
    }
};

TEST_F(Loading, TemplatesNestAndTakeOverrides) {
    Provide("templates/street.yaml", "children: [{name: Lamp, template: lamp, at: [1, 0, 0]}]");
    // Street points to Odd, which stands later in the list, so the reference cannot be settled
    // while Street is being read.
    StartScene(R"(
- name: Street
  template: street
  layer: Player
  set: {Lamp/Bulb/Probe.peer: $Odd, Lamp/Probe.number: 5}
  children: [{name: Moth, under: Lamp/Bulb}]
- {name: Odd, template: lamp, components: {EarlyProbe: {enabled: false}}}
)");

    EXPECT_EQ(At<Probe>("Street/Lamp")->number, 5);
    EXPECT_EQ(At<Probe>("Street/Lamp/Bulb")->peer, At<Probe>("Odd"));
    // Moth has its layer from Street, three levels up; nothing between them names one.
    EXPECT_EQ(NodeAt("Street/Lamp/Bulb/Moth")->Layer(), Layers::Index("Player"));

    // The subclass took the place of the template's component, and kept its values.
    EXPECT_EQ(NodeAt("Odd")->FindAll<Probe>().size(), 1U);
    EXPECT_EQ(At<EarlyProbe>("Odd")->peer, At<Probe>("Odd/Bulb"));
    EXPECT_FALSE(At<Probe>("Odd")->IsEnabled());
}

TEST_F(Loading, ACopysReferencesAndWiresLeadIntoTheCopy) {
    StartScene("[{name: S, components: {TestSpawner: 'template:lamp'}}]");
    const Ref<Probe> original = At<TestSpawner>("S")->spawned;
    const Ref<Probe> copy = Instantiate(original, Vector3(3, 0, 0));

    // The 8 goes through SetNumber to the copy's own Bulb, while the original's Bulb keeps 0.
    copy->onSignal(8);
    EXPECT_EQ(copy->peer->peer, copy);
    EXPECT_EQ(copy->peer->number, 8);
    EXPECT_FALSE(copy->peer->GetNode()->IsActiveSelf());
    EXPECT_EQ(original->peer->number, 0);
    EXPECT_FALSE(original->GetNode()->IsActive());
}

TEST_F(Loading, AssetsAreSharedKeepTheirOrderAndMayFormCycles) {
    Provide("assets/rules.yaml", R"(
type: TestRules
assets:
  easy: {speed: 1, prices: {z: 1, a: 2}, next: rules/hard}
  hard: {like: rules/easy, speed: 2, next: rules/easy}
)");
    const Ref<TestRules> easy = Assets::Load<TestRules>("rules/easy");
    EXPECT_EQ(easy->next->next, easy);
    EXPECT_EQ(easy->next->speed, 2);
    // The asset hard gives no prices and has them from easy through like; z stays first because it
    // was written first.
    EXPECT_EQ(easy->next->prices.begin()->first, "z");
    // A name that climbs out of its folder finds nothing, though the path leads back to the same
    // file.
    EXPECT_FALSE(Assets::Find<TestRules>("../assets/rules/easy"));

    StartScene();
    const Ref<Node> owner = Node::Create("Owner");
    const Ref<TestRules> copy = Assets::Copy(easy, owner);
    EXPECT_EQ(copy->Name(), "easy");
    // The copy belongs to its owner node and goes with it, after which the Ref reads as empty.
    Destroy(owner);
    RunFor(1);
    EXPECT_FALSE(copy);
}

TEST_F(Loading, WrongContentIsAnErrorWithItsFileAndLine) {
    Provide("templates/loop.yaml", "\ntemplate: loop");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"colour: red", "colour"},
        {"at: [1, 2]", "expected 3 numbers"},
        {"template: nothing", "no template 'nothing'"},
        {"components: {Nothing: }", "no component type 'Nothing'"},
        {"components: {Probe: {numbr: 1}}", "no field 'numbr'"},
        {"components: {Probe: {peer: Nobody}}", "leads to nothing"},
        {"components: {Probe: {onSignal: [Probe.Explode]}}", "no operation 'Explode'"},
        {"components: {TestSpawner: {}}", "needs its field 'spawned'"},
        {"components: {TestSpawner: .}", "expected a Probe"},
        {"components: {TestSpawner: {rules: missing}}", "no TestRules"},
        {"set: {Bulb/Probe.number: 1}", "leads to no node"},
    };

    for (std::size_t index = 0; index < cases.size(); ++index) {
        Provide(fmt::format("scenes/bad{}.yaml", index), "- name: A\n  " + cases[index].first);
    }
    const std::vector<std::string> errors = CheckContent();

    using namespace testing;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string place = fmt::format("content/scenes/bad{}.yaml:2: ", index);
        EXPECT_THAT(errors, Contains(AllOf(StartsWith(place), HasSubstr(cases[index].second))));
    }
    EXPECT_THAT(errors, Contains(HasSubstr("loop.yaml:2: the template 'loop' contains itself")));
}

TEST_F(Loading, TheCheckFindsWrongColoursInModelsThatNoSceneShows) {
    // No scene uses this model or the sprite below, so the check has to open both kinds of file by
    // itself.
    Provide("models/unused.yaml", "shapes:\n  - box nocolour 1 1 1");
    Provide("sprites/unused.yaml", "{type: ModelSprite, model: items/log, colors: {fur: red}}");

    using namespace testing;
    EXPECT_THAT(CheckContent(),
                IsSupersetOf({HasSubstr("models/unused.yaml:2: unknown colour 'nocolour'"),
                              HasSubstr("has no colour 'fur'")}));
}

} // namespace
} // namespace testing_support

/*
 * Checks lookups by type and key in a registry shared by the whole scene, and in the links of a
 * single DiNode. References come from the scene text and from Add, and they stop resolving when
 * their node is destroyed or the scene is replaced.
 */
#include "framework/registry/DiNode.h"
#include "framework/stages/LevelLoadSystem.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using RegistryTest = testing_support::AppTest;

TEST_F(RegistryTest, FindsServicesAndAuthoredReferencesUntilTheSceneEnds) {
    Provide("scenes/empty.yaml", "[]");
    StartScene(R"(
- {name: Hidden, active: false, components: {LevelLoadSystem: Stages}}
- {name: Rock}
- name: Registry
  components:
    DiNodeExternal: {_references: [$Rock, {dependency: $Rock, key: landmark}, $Rock, {dependency: ~}]}
    DiNode: {_references: [$Hidden]}
)");
    EXPECT_EQ(DiNodeExternal::Count(), 3U);
    // The service is found by its interface, although its node is inactive and DiNodeExternal does
    // not list it.
    EXPECT_EQ(DiNodeExternal::Get<ILevelInfo>(), At<ILevelInfo>("Hidden"));
    EXPECT_EQ(DiNodeExternal::Get<Node>("Rock"), NodeAt("Rock"));
    EXPECT_FALSE(DiNodeExternal::Get<Node>("elsewhere"));
    EXPECT_EQ(At<DiNode>("Registry")->GetInternalLink<Node>(), NodeAt("Hidden"));
    EXPECT_EQ(At<DiNode>("Registry")->GetExternalLink<Node>(), NodeAt("Rock"));

    DiNodeExternal::Add(Scenes::RootNodes(), "roots");
    // Hidden counts among the root nodes too, next to Rock and Registry.
    EXPECT_EQ(DiNodeExternal::GetList<Node>().size(), 3U);
    EXPECT_TRUE(DiNodeExternal::GetList<DiNode>().empty());

    DestroyNow(NodeAt("Rock"));
    EXPECT_FALSE(DiNodeExternal::Get<Node>());

    Scenes::Load("empty");
    Step(2);
    EXPECT_EQ(DiNodeExternal::Count(), 0U);
}

} // namespace
} // namespace Nerith::Core

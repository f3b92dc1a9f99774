/*
 * Sets up one small scene with a tree, a visitor and a finished hut, then drives each prop
 * directly through its own methods. State is read back from the scene itself: the tree's remaining
 * parts, whether the visitor's node is active, and how many flames still play.
 */
#include "fixtures/GameTest.h"
#include "game/buildings/Building.h"
#include "game/buildings/props/CharacterEnter.h"
#include "game/buildings/props/FireMeshEmitter.h"
#include "game/buildings/props/Tree.h"
#include "game/characters/player/PlayerBehaviour.h"

namespace testing_support {
namespace {

using namespace game;

class Props : public GameTest {
protected:
    Props() {
        StartScene(R"(
- template: stage/common
  children:
    - {name: Land, components: {Island: {outline: blob 10}}}
    - {name: Timber, template: buildings/tree, at: [5, 0, 5]}
    - {name: Visitor, at: [-5, 0, 5], components: {Character: }}
    - name: Hut
      template: buildings/building
      at: [0, 0, -2.4]
      components:
        Building: {startLevel: 0}
        FireMeshEmitter: {_fireFx: template:effects/fire, _fireCount: 5}
)");
        Step(2);
    }

    /// Once those that were put out have faded.
    int FlamesBurning() {
        RunFor(3);
        // Flames are counted among the root nodes, as they are placed there and not beneath the
        // hut.
        return static_cast<int>(std::ranges::count_if(Scenes::RootNodes(), [](Ref<Node> node) {
            return node->Name() == "fire" && node->Find<ParticleSystem>()->IsPlaying();
        }));
    }
};

TEST_F(Props, ATreeLosesATierAtEachChopAndGrowsBackWhole) {
    const Ref<Tree> tree = At<Tree>("$Timber");
    const auto partsLeft = [] { return NodeAt("$Timber/Graphic")->Descendants().size(); };
    tree->SetCharacterToTree(At<Character>("$Visitor"));

    // Parts number 4, 3, 2 and 1 before the chops; the fourth chop leaves none, finishes the tree
    // and lets its character go.
    for (std::size_t left = 4; left > 0; --left) {
        EXPECT_EQ(partsLeft(), left);
        EXPECT_FALSE(tree->isDone);
        tree->ChopTree();
    }
    EXPECT_TRUE(tree->isDone);
    EXPECT_FALSE(tree->connectedCharacter);

    tree->ResetTree();
    EXPECT_EQ(partsLeft(), 4U);
}

TEST_F(Props, NobodyComesOutWhileThePlayerStandsAtTheDoor) {
    const Ref<CharacterEnter> door = At<Building>("$Hut")->characterEnter();
    const Ref<Character> visitor = At<Character>("$Visitor");
    door->EnterCharacter(visitor);
    // The player has not moved off the doorway yet, so the exit is held back and completes once
    // the player has gone.
    door->ExitCharacter(visitor);
    RunFor(0.5);
    EXPECT_FALSE(visitor->GetNode()->IsActive());

    PlayerBehaviour::Get()->host->movementModule->SetPosition({3, 0, 3});
    RunFor(0.1);
    EXPECT_TRUE(visitor->GetNode()->IsActive());
}

TEST_F(Props, FlamesGoOutInStepWithTheProgressHoweverFarItOvershoots) {
    const Ref<FireMeshEmitter> fire = At<FireMeshEmitter>("$Hut");
    const Ref<BuildingView> view = At<Building>("$Hut")->View();
    fire->PlaceFire({}, {});
    EXPECT_EQ(FlamesBurning(), 0);

    fire->PlaceFire(view->GetMesh(), view->GetMeshTransform());
    // Half of five flames is 2.5; two go out and three burn on. At 1.4 the product is 7, more than
    // there are, and the count must stop at zero.
    fire->SetProgress(0.5f);
    EXPECT_EQ(FlamesBurning(), 3);

    fire->SetProgress(1.4f);
    EXPECT_EQ(FlamesBurning(), 0);
}

} // namespace
} // namespace testing_support

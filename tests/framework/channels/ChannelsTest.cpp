/*
 * Checks that a runtime event clears the links of an asset that names it, and that a runtime set
 * drops duplicates and destroyed objects.
 */
#include "framework/channels/RuntimeLinkerNode.h"
#include "framework/channels/RuntimeSet.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using ChannelsTest = testing_support::AppTest;

TEST_F(ChannelsTest, ASignalEmptiesTheLinks) {
    Provide("assets/Signal.yaml", "type: RuntimeEvent");
    // The links find their event by the asset name Signal, so both are provided before either is
    // loaded.
    Provide("assets/Links.yaml", "{type: RuntimeLinkerNode, _clearEvent: Signal}");
    StartScene("- name: Rock");

    const auto links = Assets::Load<RuntimeLinkerNode>("Links");
    links->AddLink(NodeAt("Rock"));
    EXPECT_EQ(links->GetLink<Node>(), NodeAt("Rock"));

    Assets::Load<RuntimeEvent>("Signal")->RaiseEvent();
    EXPECT_FALSE(links->GetLink<Node>());
}

TEST_F(ChannelsTest, ASetHoldsEachObjectOnceAndWhileItLives) {
    StartScene("[{name: Rock}, {name: Tree}]");
    RuntimeSet<Ref<Node>> set;
    for (const char* name : {"Rock", "Tree", "Tree"}) {
        set.Add(NodeAt(name));
    }

    DestroyNow(NodeAt("Rock"));
    // Rock, Tree, Tree is held as Rock, Tree, and Rock leaves when it is destroyed.
    EXPECT_THAT(set.GetItems(), testing::ElementsAre(NodeAt("Tree")));
}

} // namespace
} // namespace Nerith::Core

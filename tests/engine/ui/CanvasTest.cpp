#include "support/UiTest.h"

namespace engine {
namespace {

using CanvasTest = testing_support::UiTest;

/// A canvas keeps the root it found; each way that a canvas can come to lie in another, or out of
/// it, must make it look again.
TEST_F(CanvasTest, TheRootFollowsEveryChangeOfWhatACanvasLiesIn) {
    StartScene(R"(
- name: Outer
  components: {Canvas: }
  children:
    - name: Frame
      children: [{name: Inner, components: {Canvas: }}]
- {name: Loose})");
    Step();
    const Ref<Canvas> outer = At<Canvas>("Outer");
    const Ref<Canvas> inner = At<Canvas>("Outer/Frame/Inner");
    const Ref<Node> loose = NodeAt("Loose");
    EXPECT_EQ(inner->Root(), outer);

    NodeAt("Outer/Frame")->SetParent(loose);
    EXPECT_EQ(inner->Root(), inner) << "after its parent was moved out";

    const Ref<Canvas> added = loose->AddComponent<Canvas>();
    EXPECT_EQ(inner->Root(), added) << "after a canvas was put above it";

    DestroyNow(added);
    EXPECT_EQ(inner->Root(), inner) << "after that canvas was destroyed";

    NodeAt("Loose/Frame")->SetParent(outer->GetNode());
    EXPECT_EQ(inner->Root(), outer) << "after it was moved back in";
    EXPECT_EQ(outer->Root(), outer);
}

} // namespace
} // namespace engine

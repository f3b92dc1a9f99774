#include "framework/widgets/PerfectButtonAnimation.h"

#include "support/AppTest.h"

namespace Nerith::Core {
namespace {

class PerfectButtonAnimationTest : public testing_support::AppTest {
protected:
    PerfectButtonAnimationTest() {
        StartScene(R"(
- {name: Cameras, template: core/cameras}
- name: Canvas
  layer: UI
  components: {RectTransform: , Canvas: {mode: Camera, camera: $UICamera}}
  children:
    - {name: Ahead, active: false, children: [{name: Button, template: ui/shiny_button}]}
    - {name: Shown, active: false, children: [{name: Button, template: ui/shiny_button}]}
)");
    }

    static float FlareAt(std::string_view screen) {
        const std::string path = "Canvas/" + std::string(screen) + "/Button/Shine/Flare";
        return At<RectTransform>(path)->AnchoredPosition().x;
    }
};

// A shining button made ahead of its screen's showing keeps still while hidden, and gleams from its
// showing on, as one first made when it is shown does.
TEST_F(PerfectButtonAnimationTest, OneCreatedAheadGleamsFromItsShowingOn) {
    NodeAt("Canvas/Ahead")->CreateAhead();
    const float resting = FlareAt("Ahead");
    RunFor(1.5f);
    EXPECT_EQ(FlareAt("Ahead"), resting) << "still while hidden";

    NodeAt("Canvas/Ahead")->SetActive(true);
    NodeAt("Canvas/Shown")->SetActive(true);
    RunFor(0.35f);
    EXPECT_GT(FlareAt("Ahead"), resting) << "sweeping across";
    EXPECT_FLOAT_EQ(FlareAt("Ahead"), FlareAt("Shown"));
}

} // namespace
} // namespace Nerith::Core

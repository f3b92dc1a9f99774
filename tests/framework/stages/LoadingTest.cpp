/*
 * Runs the whole game from its loading screen into the first stage, with a device whose SDK takes
 * 4 seconds to start. The device file has to be set before Start.
 */
#include "framework/stages/Loading.h"

#include "fixtures/GameTest.h"
#include "fixtures/Journal.h"
#include "framework/stages/StagesDatabase.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using LoadingTest = testing_support::GameTest;

TEST_F(LoadingTest, TheBarWaitsForTheSdkAndFillsBeforeTheStageAppears) {
    settings.options.device = WriteFile("device.json", R"({"startSeconds": 4})");
    Start();
    const Ref<Slider> bar = At<Loading>("Loader")->loadingSlider;

    RunFor(3);
    // After 3 of the 4 seconds the bar is held at 0.7.
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
    Run("tap $Support\nwait 0.1");
    EXPECT_EQ(testing_support::JournalLines("OpenSupportPage").size(), 1U);

    float shown = 0;
    // Keeps the last value reported, since the active scene has changed by the time it is checked.
    bar->onValueChanged.Add(this, [&](float value) { shown = value; });
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() != 0; }, 3));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Scenes::ActivePath(), "stages/pinewood-shoals");

    for (const StageData& stage : Assets::Load<StagesDatabase>("Stages")->GetAllStagesData()) {
        EXPECT_GT(Scenes::IndexOf(stage.scene), 0) << stage.scene;
    }
}

} // namespace
} // namespace Nerith::Core

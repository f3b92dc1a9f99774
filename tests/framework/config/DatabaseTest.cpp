#include "framework/config/Database.h"

#include "framework/camera/CameraHandler.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using DatabaseTest = testing_support::AppTest;

TEST_F(DatabaseTest, EveryEffectPlaysWhereAskedAndRemovesItself) {
    StartScene();
    ASSERT_FALSE(Database::GetDatabase()->effects.empty());

    for (const auto& [key, original] : Database::GetDatabase()->effects) {
        const Ref<ParticleSystem> effect = Database::PlayEffect(key, {1, 2, 3});
        EXPECT_EQ(effect->Position(), Vector3(1, 2, 3));
        EXPECT_TRUE(effect->IsPlaying()) << key;
        RunFor(6);
        EXPECT_FALSE(effect) << key;
    }
}

TEST_F(DatabaseTest, TheFirstPresetIsTheViewThatStagesStartWith) {
    StartScene("- {name: Cameras, template: core/cameras}");
    const auto& preset = Database::GetDatabase()->cameraPresets.At("idle_1");

    EXPECT_EQ(preset.positionOffset, CameraHandler::instance->mainCameraFollower->positionOffset);
    EXPECT_EQ(preset.eulerOffset, CameraHandler::instance->mainCameraFollower->eulerOffset);
    EXPECT_EQ(preset.fov, CameraHandler::instance->mainCamera->fieldOfView);
}

} // namespace
} // namespace Nerith::Core

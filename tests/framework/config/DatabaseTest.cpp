#include "framework/config/Database.h"

#include "framework/camera/CameraHandler.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using DatabaseTest = testing_support::AppTest;

// A played effect goes out of sight, and waits to be played again: puffs play by the hundred.
TEST_F(DatabaseTest, EveryEffectPlaysWhereAskedAndIsPlayedAgainOnceItHasEnded) {
    StartScene();
    ASSERT_FALSE(Database::GetDatabase()->effects.empty());

    for (const auto& [key, original] : Database::GetDatabase()->effects) {
        const Ref<ParticleSystem> effect = Database::PlayEffect(key, {1, 2, 3});
        EXPECT_EQ(effect->Position(), Vector3(1, 2, 3));
        EXPECT_TRUE(effect->IsPlaying()) << key;
        effect->GetNode()->SetLocalScale(5);
        const Ref<ParticleSystem> meanwhile = Database::PlayEffect(key, {});
        EXPECT_NE(meanwhile, effect) << key << ": one still playing is not taken";

        RunFor(6);
        ASSERT_TRUE(effect) << key;
        EXPECT_FALSE(effect->GetNode()->IsActiveSelf()) << key;

        const Ref<ParticleSystem> again = Database::PlayEffect(key, {4, 5, 6});
        EXPECT_EQ(again, effect) << key << ": the first to have ended";
        EXPECT_EQ(again->Position(), Vector3(4, 5, 6)) << key;
        EXPECT_EQ(again->GetNode()->LocalScale(), original->GetNode()->LocalScale()) << key;
        EXPECT_TRUE(again->IsPlaying()) << key;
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

/*
 * Plays the database's effects to check that ended ones are reused, and compares one camera preset
 * with the camera template. The effect test plays an effect, changes its scale, plays a second
 * while the first runs, and waits for both to end. It then expects the first one back in its
 * original state.
 */
#include "framework/config/Database.h"

#include "framework/camera/CameraHandler.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using DatabaseTest = testing_support::AppTest;

// A played effect goes out of sight, and waits to be played again: puffs play by the hundred.
TEST_F(DatabaseTest, EveryEffectPlaysWhereAskedAndIsPlayedAgainOnceItHasEnded) {
    // The holder is moved and turned so that a position taken as local to it would not come out at
    // (1, 2, 3).
    StartScene("[{name: Holder, at: [10, 0, 0], turn: [0, 45, 0]}]");
    // With no effects the loop below would pass without checking anything.
    ASSERT_FALSE(Database::GetDatabase()->effects.empty());
    const Quaternion tilted = AngleAxis(30, axis::right);
    const Quaternion turned = AngleAxis(90, axis::up);

    for (const auto& [key, original] : Database::GetDatabase()->effects) {
        const Ref<ParticleSystem> effect =
            Database::PlayEffect(key, {1, 2, 3}, tilted, NodeAt("Holder"));
        EXPECT_EQ(effect->Position(), Vector3(1, 2, 3));
        EXPECT_TRUE(effect->IsPlaying()) << key;
        // Reuse has to undo this and bring back the original's scale, which the round checks near
        // its end.
        effect->GetNode()->SetLocalScale(5);
        const Ref<ParticleSystem> meanwhile = Database::PlayEffect(key, {});
        EXPECT_NE(meanwhile, effect) << key << ": one still playing is not taken";

        RunFor(6);
        // The instance must outlive its playing, since the lines below use it.
        ASSERT_TRUE(effect) << key;
        EXPECT_FALSE(effect->GetNode()->IsActiveSelf()) << key;

        const Ref<ParticleSystem> again = Database::PlayEffect(key, {4, 5, 6}, turned);
        EXPECT_EQ(again, effect) << key << ": the first to have ended";
        EXPECT_EQ(again->GetNode()->Parent(), nullptr) << key << ": no longer the holder's";
        EXPECT_LT(glm::distance(again->Position(), Vector3(4, 5, 6)), 1e-4f) << key;
        EXPECT_LT(Angle(again->GetNode()->Rotation(), turned), 0.01f) << key;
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

/*
 * Two independent jobs share this component: a routine started on the first frame steps through
 * the sprites, while the per-frame update may turn the node to the camera. Neither needs the
 * other, so a book that has stopped can still turn.
 */
#include "effects/motion/SpritePlayer.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"

namespace effects {

SKERRY_REGISTER(SpritePlayer);

void SpritePlayer::Describe(Type<SpritePlayer>& type) {
    type.Field("loop", &SpritePlayer::loop);
    type.Field("render", &SpritePlayer::render).Required();
    type.Field("sprites", &SpritePlayer::sprites);
    type.Field("fps", &SpritePlayer::fps);
    type.Field("lookAtCamera", &SpritePlayer::lookAtCamera);
}

void SpritePlayer::OnFirstFrame() {
    Start(TurnPages());
}

void SpritePlayer::OnFrame() {
    if (lookAtCamera) {
        LookAtCamera();
    }
}

Routine SpritePlayer::TurnPages() {
    // Keeps neighbouring books out of step.
    co_await GameSeconds(Random::Looks().Fraction());

    // The conditions are tested before each page, which keeps the modulo and the division from
    // meeting zero. Three sprites show as 0, 1, 2, 0.
    for (std::size_t page = 0; loop && !sprites.empty() && fps > 0; ++page) {
        page %= sprites.size();
        render->sprite = sprites[page];
        co_await GameSeconds(1 / static_cast<float>(fps));
    }
}

void SpritePlayer::LookAtCamera() {
    const Ref<Camera> camera = CameraHandler::MainCamera();
    if (!camera || Approximately(camera->Position(), lastCameraPosition)) {
        return;
    }

    lastCameraPosition = camera->Position();
    // Flattening the direction keeps the node upright whatever the camera's height.
    GetNode()->SetRotation(LookRotation(Horizontal(Normalized(lastCameraPosition - Position()))));
}

} // namespace effects

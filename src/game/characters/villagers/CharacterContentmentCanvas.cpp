/*
 * Pops the mood bubble up and shrinks it away with scale tweens, and copies the main camera's
 * rotation onto it.
 */
#include "game/characters/villagers/CharacterContentmentCanvas.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"

namespace game {
namespace {

constexpr float bubbleScale = 0.01f;
constexpr float bubbleSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(CharacterContentmentCanvas);

void CharacterContentmentCanvas::Describe(Type<CharacterContentmentCanvas>& type) {
    type.Field("_icon", &CharacterContentmentCanvas::_icon).Required();
    type.Field("_text", &CharacterContentmentCanvas::_text).Required();
}

void CharacterContentmentCanvas::Show() {
    _isShown = true;
    GetNode()->SetActive(true);

    // A shrink still under way has to end first, or its completion would switch off the bubble
    // that is being shown.
    tween::Kill(GetNode());
    tween::Scale(GetNode(), bubbleScale, bubbleSeconds).From(0.0f).SetEase(tween::Ease::OutBack);
}

void CharacterContentmentCanvas::Hide() {
    _isShown = false;

    tween::Kill(GetNode());
    // The node is switched off only once the scale has reached 0, so the shrinking can be seen.
    tween::Scale(GetNode(), 0.0f, bubbleSeconds)
        .From(bubbleScale)
        .OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

void CharacterContentmentCanvas::UpdateRotation() {
    GetNode()->SetRotation(CameraHandler::MainCamera()->GetNode()->Rotation());
}

} // namespace game

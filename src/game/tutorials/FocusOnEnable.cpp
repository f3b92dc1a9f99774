/*
 * Turns the camera to its own node once, and keeps that fact in the save.
 */
#include "game/tutorials/FocusOnEnable.h"

#include "engine/types/Record.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/screens/ScreenTurns.h"

namespace game {

SKERRY_REGISTER(FocusOnEnable);

void FocusOnEnable::Describe(Type<FocusOnEnable>& type) {
    type.Field("onFocus", &FocusOnEnable::onFocus);
    type.Operation("PlayFocus", &FocusOnEnable::PlayFocus);
}

void FocusOnEnable::OnFirstFrame() {
    if (!_data.isPlayed) {
        Start(PlayWhenCameraIsFree());
    }
}

Routine FocusOnEnable::PlayWhenCameraIsFree() {
    // There is no time limit here, so the look waits as long as it must.
    co_await Until([] { return ScreenTurns::MayShow(Turn::CameraLesson); });
    PlayFocus();
}

void FocusOnEnable::PlayFocus() {
    constexpr float lookSeconds = 2;

    // Sets the flag and tests its old value in one step, so a direct call during the wait leaves
    // the routine nothing to repeat.
    if (!std::exchange(_data.isPlayed, true)) {
        CameraGuideHelper::FocusOnTarget(GetNode(), true, lookSeconds);
        onFocus();
    }
}

std::string FocusOnEnable::Save() const {
    return ToJson(_data);
}

void FocusOnEnable::Load(const std::string& data) {
    _data = FromJson<Data>(data);
    if (_data.isPlayed) {
        onFocus();
    }
}

} // namespace game

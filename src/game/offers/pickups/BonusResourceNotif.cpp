/*
 * Grows or shrinks the node by a tween and gives it the camera's own rotation after each frame,
 * which keeps it parallel to the screen.
 */
#include "game/offers/pickups/BonusResourceNotif.h"

#include "framework/camera/CameraHandler.h"

namespace game {
namespace {

constexpr float shownNotifScale = 1.5f;
constexpr float notifSeconds = 0.3f;

} // namespace

SKERRY_REGISTER(BonusResourceNotif);

void BonusResourceNotif::Describe(Type<BonusResourceNotif>& type) {
    type.Field("_icon", &BonusResourceNotif::_icon).Required();
    type.Field("_text", &BonusResourceNotif::_text).Required();
}

void BonusResourceNotif::OnAfterFrame() {
    GetNode()->SetRotation(CameraHandler::MainCamera()->GetNode()->Rotation());
}

void BonusResourceNotif::PlayShow() {
    GetNode()->SetActive(true);
    // A shrink still under way would pull against the growth, and then switch the node off.
    tween::Kill(GetNode());
    tween::Scale(GetNode(), shownNotifScale, notifSeconds);
}

void BonusResourceNotif::PlayHide() {
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, notifSeconds).OnComplete({this, [this] {
                                                             // Switched off only after the shrink, which would
                                                             // otherwise not be seen.
                                                             GetNode()->SetActive(false);
                                                         }});
}

} // namespace game

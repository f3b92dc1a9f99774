/*
 * Passes the gallery's buttons on to the user's session, the sample toasts and the scene loader,
 * keeping no state of its own.
 */
#include "game/gallery/ShellGallery.h"

#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "game/gallery/SampleToasts.h"

namespace game {
namespace {

constexpr float restartDelay = 1.5f;

} // namespace

SKERRY_REGISTER(ShellGallery);

void ShellGallery::Describe(Type<ShellGallery>& type) {
    type.Operation("Lose", &ShellGallery::Lose);
    type.Operation("Revive", &ShellGallery::Revive);
    type.Operation("ShowToasts", &ShellGallery::ShowToasts);
    type.Operation("StartOver", &ShellGallery::StartOver);
}

void ShellGallery::Lose() {
    User::GetSession()->Fail();
}

void ShellGallery::Revive() {
    User::GetSession()->Revive();
}

void ShellGallery::ShowToasts() {
    ShowSampleToasts();
}

void ShellGallery::StartOver() {
    // The path is read when the delay ends, not at the press, so the scene active at that moment
    // is the one loaded.
    tween::After(restartDelay, {this, [] { Scenes::Load(Scenes::ActivePath()); }});
}

} // namespace game

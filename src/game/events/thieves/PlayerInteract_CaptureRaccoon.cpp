/*
 * Turns a touch into a catch: it looks for a raccoon among the collider's parents, plays the kick
 * and the haptic pulse, and hands over to Raccoon::Dead, which does the rest. Other colliders have
 * no effect.
 */
#include "game/events/thieves/PlayerInteract_CaptureRaccoon.h"

#include "engine/platform/Haptics.h"
#include "framework/audio/AudioHandler.h"
#include "game/events/thieves/Raccoon.h"

namespace game {
namespace {

constexpr float kickVolume = 1;

} // namespace

SKERRY_REGISTER(PlayerInteract_CaptureRaccoon);

void PlayerInteract_CaptureRaccoon::Describe(Type<PlayerInteract_CaptureRaccoon>& type) {
    type.Operation("Capture", &PlayerInteract_CaptureRaccoon::Capture);
}

void PlayerInteract_CaptureRaccoon::Capture(Ref<Collider> collider) {
    if (const Ref<Raccoon> raccoon = collider->FindInParents<Raccoon>()) {
        AudioHandler::PlayClip("kick_raccoon", kickVolume, Position());
        Haptics::Impulse(HapticStrength::Medium);
        raccoon->Dead(GetNode(), false);
    }
}

} // namespace game

/*
 * Waits for the buff view to report its end, then plays the star out and destroys its node.
 */
#include "game/offers/pickups/StarViewEffect.h"

namespace game {
namespace {

constexpr float starShrinkSeconds = 0.5f;
constexpr float starRemovalDelay = 1;

} // namespace

SKERRY_REGISTER(StarViewEffect);

void StarViewEffect::Describe(Type<StarViewEffect>& type) {
    type.Field("buffView", &StarViewEffect::buffView).Required();
    type.Field("animator", &StarViewEffect::animator).Required();
    type.Field("idleFx", &StarViewEffect::idleFx).Required();
    type.Field("label", &StarViewEffect::label).Required();
    type.Field("fx", &StarViewEffect::fx).Required();
    type.Field("trigger", &StarViewEffect::trigger).Required();
    type.Field("crystal", &StarViewEffect::crystal).Required();
}

void StarViewEffect::Vanish() {
    animator->SetEnabled(false);
    tween::Scale(crystal, 0, starShrinkSeconds);
    idleFx->SetActive(false);
    label->SetActive(false);
    // The star stays in the world for another second, and must not be entered in that time.
    trigger->SetEnabled(false);
    fx->SetActive(true);
    // The delay of 1 second outlasts the crystal's shrinking, which takes 0.5.
    Destroy(GetNode(), starRemovalDelay);
}

} // namespace game

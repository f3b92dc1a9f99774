/*
 * Shows the steamer with a pop and an effect, and moves it along its trajectory or straight to its
 * end.
 */
#include "game/vehicles/transports/Ship.h"

#include "framework/config/Database.h"
#include "game/vehicles/transports/Voyage.h"

namespace game {
namespace {

constexpr float shipPopSeconds = 0.35f;
constexpr Vector3 aboveDeck{0, 2, 0};

} // namespace

SKERRY_REGISTER(Ship);

void Ship::Describe(Type<Ship>& type) {
    type.Field("swimTrajectory", &Ship::swimTrajectory).Required();
}

void Ship::ShowShip() {
    GetNode()->SetActive(true);
    // The present scale is read as the end value before the tween starts from 0, so the ship grows
    // back to its own size.
    tween::Scale(GetNode(), GetNode()->LocalScale(), shipPopSeconds)
        .From(0.0f)
        .SetEase(tween::Ease::OutBack);
    Database::PlayEffect("Repair_finish", Position() + aboveDeck, GetNode()->Rotation());
}

void Ship::Swim(tween::Ease ease, float time) {
    Voyage(GetNode(), swimTrajectory, time, ease);
}

void Ship::MoveToPathEnd() {
    // Takes the last point's rotation too; the trajectory must not be empty.
    GetNode()->SetPose(swimTrajectory.back()->Position(), swimTrajectory.back()->Rotation());
}

} // namespace game

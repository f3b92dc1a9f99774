// The end of a raccoon: it is knocked into the air, lands, and vanishes.

#include "engine/physics/Physics.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {
namespace {

constexpr float catchPuffSeconds = 5;
constexpr float blowRadius = 25;
constexpr float cleanerKick = 4; ///< For each unit of a part's mass.

/// Its legs are so short that, until it has risen, it would count as having landed.
constexpr float liftOffSeconds = 0.15f;
constexpr float landingProbeLength = 0.35f;
constexpr float longestTumbleSeconds = 5;

void Puff(Ref<ParticleSystem> effect, Vector3 position) {
    Destroy(Ref<Node>(Instantiate(effect, position)->GetNode()), catchPuffSeconds);
}

} // namespace

void Raccoon::Dead(Ref<Node> catcher, bool instant) {
    // The player and a policeman may both reach the same raccoon. The first call wins, and the
    // controller hears of the end once.
    if (std::exchange(_isDead, true)) {
        return;
    }

    StopAllRoutines();
    // This comes before any Destroy, because the controller still looks up the Raccoon on the
    // node. From here on a tumbling raccoon no longer counts as one at large.
    _raccoonController->OnEndRacoonEvent(GetNode());

    if (!instant && fxDead) {
        Vector3 between = (Position() + catcher->Position()) / 2.0f;
        between.y = Position().y + 1;
        Puff(fxDead, between);
    }
    // Without a ragdoll there is no landing to wait for, so VanishOnLanding and the experience it
    // grants are skipped.
    if (instant || !enableRagdoll) {
        Destroy(GetNode());
        return;
    }

    hostNavigation->StopPath();
    fxCleaner->Stop();
    // The walking body steps aside, leaving the motion to the ragdoll's limbs.
    currentCollider->SetEnabled(false);
    rg->SetKinematic(true);
    Tumble(catcher->Position());
    Start(VanishOnLanding());
}

void Raccoon::Tumble(Vector3 from) const {
    ragdoll->InitializeRagdoll();
    ragdoll->EnableRagdoll();

    // The hip's mass sets the push for all limbs alike, so lighter ones fly faster. A hip of mass
    // 2 gives each an upward impulse of 4.5 * 2 = 9.
    const float hipMass = ragdoll->ragdollHip->Mass();
    for (const Ref<Rigidbody>& limb : ragdoll->allRagdollBodyParts) {
        limb->AddExplosionForce(ragdollForceForward * hipMass, from + axis::up, blowRadius);
        limb->AddForce(axis::up * ragdollForceUp * hipMass, ForceMode::Impulse);
    }

    Vector3 away = Position() - from;
    // The push is level but not normalized, so it grows with the distance: from 2 units away, a
    // part of mass 1 gets 8 sideways and 4 upwards.
    away.y = 0;
    for (const Ref<Rigidbody>& part : cleanerParts) {
        part->Find<Collider>()->SetEnabled(true);
        // A kinematic body ignores forces, so this has to come before the two pushes.
        part->SetKinematic(false);
        part->AddForceAtPosition(away * cleanerKick * part->Mass(), from, ForceMode::Impulse);
        part->AddForce(axis::up * cleanerKick * part->Mass(), ForceMode::Impulse);
    }
}

Routine Raccoon::VanishOnLanding() {
    const Ref<Node> hip = ragdoll->ragdollHip->GetNode();
    // A time limit ends the wait even if the ray never meets ground, for instance after a fall off
    // the stage. It includes the lift-off time.
    disableRagdollTimeout = Time::Now() + longestTumbleSeconds;

    co_await GameSeconds(liftOffSeconds);
    co_await Until([this, hip] {
        return Time::Now() >= disableRagdollTimeout ||
               Physics::Raycast({hip->Position(), -axis::up}, landingProbeLength,
                                maskDestroyRagdoll);
    });
    co_await GameSeconds(ragdollTimeDestroy);

    UpgradesLevelService::Get()->AddExp(InteractionType::RaccoonCatch, hip->Position());
    Puff(fxRagdollDisable, hip->Position());
    if (!cleanerParts.empty()) {
        Puff(fxRagdollDisable, cleanerParts.front()->Position());
    }
    Destroy(ragdoll->ragdoll);
    // The raccoon's own node goes last, since this routine runs on it.
    Destroy(GetNode());
}

} // namespace game

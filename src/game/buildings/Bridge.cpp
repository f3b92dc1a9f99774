/*
 * Starts particle effects when a collider on the walker layer enters the trigger, and stops them
 * when one leaves. Bridge itself adds nothing to Building beyond its registration.
 */
#include "game/buildings/Bridge.h"

#include "engine/physics/Contacts.h"

namespace game {
namespace {

constexpr int bridgeWalkerLayer = 8;

bool SetsOffBridge(Ref<Collider> other) {
    return other && other->GetNode()->Layer() == bridgeWalkerLayer;
}

} // namespace

SKERRY_REGISTER(Bridge);

void Bridge::Describe(Type<Bridge>& type) {
    type.Base<Building>();
}

SKERRY_REGISTER(BridgeTrigger);

void BridgeTrigger::Describe(Type<BridgeTrigger>& type) {
    type.Field("fxs", &BridgeTrigger::fxs);
}

void BridgeTrigger::OnCreate() {
    Contacts::Of(this).onTriggerEnter.Add(this, &BridgeTrigger::OnEntered);
    Contacts::Of(this).onTriggerExit.Add(this, &BridgeTrigger::OnLeft);
}

void BridgeTrigger::OnEntered(Ref<Collider> other) const {
    if (SetsOffBridge(other)) {
        Log::Info("fx play");
        for (const Ref<ParticleSystem>& effect : fxs) {
            effect->Play();
        }
    }
}

// No count of who is inside is kept: each exit on that layer stops the effects.
void BridgeTrigger::OnLeft(Ref<Collider> other) const {
    if (SetsOffBridge(other)) {
        Log::Info("fx stop");
        for (const Ref<ParticleSystem>& effect : fxs) {
            effect->Stop();
        }
    }
}

} // namespace game

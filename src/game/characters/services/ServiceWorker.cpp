/*
 * Keeps a worker's speed factor up to date with an upgrade that each subclass binds under its own
 * field name.
 */
#include "game/characters/services/ServiceWorker.h"

namespace game {

SKERRY_REGISTER(Fireman);
SKERRY_REGISTER(Doctor);

void ServiceWorker::Describe(Type<ServiceWorker>& type) {
    type.Base<Character>();
}

void ServiceWorker::OnFirstFrame() {
    SetSpeedFactorValue(0);
    // SetSpeedFactor reuses the stored addition, so a new upgrade level does not lose it.
    _speedUpgrade->onUpdate.Add(this, &ServiceWorker::SetSpeedFactor);
}

void ServiceWorker::SetSpeedFactorValue(float value) {
    _addSpeedFactor = value;
    // With a value of 0.5 and an upgrade of 0.2 the factor is 1.7.
    movementModule->SetSpeedFactor(value + 1 + _speedUpgrade->GetCurrentUpgradeValue());
}

void Fireman::Describe(Type<Fireman>& type) {
    type.Base<ServiceWorker>();
    type.Field("_firemanSpeedUpgrade", &Fireman::_speedUpgrade).Required();
}

void Doctor::Describe(Type<Doctor>& type) {
    type.Base<ServiceWorker>();
    type.Field("_doctorSpeedUpgrade", &Doctor::_speedUpgrade).Required();
}

} // namespace game

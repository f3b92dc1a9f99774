#pragma once

#include "framework/movement/Character.h"
#include "framework/movement/IAssistant.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// The body of someone who is always on call. An upgrade makes them faster, and they
/// stay on duty while the player is idle.
class ServiceWorker : public Character, public IAssistant {
public:
    static void Describe(Type<ServiceWorker>& type);

    /// `value` is added to the speed factor, on top of the upgrade.
    void SetSpeedFactorValue(float value);
    void SetSpeedFactor() { SetSpeedFactorValue(_addSpeedFactor); }

    void PauseAssistant() override {}
    void ResumeAssistant() override {}

protected:
    void OnFirstFrame() override;

    Ref<Upgrade> _speedUpgrade;

private:
    void OnPhysicsStep() override { UpdateAnimation(); }

    float _addSpeedFactor = 0;
};

/// Puts out fires.
class Fireman final : public ServiceWorker {
public:
    static void Describe(Type<Fireman>& type);
};

/// Cures viruses.
class Doctor final : public ServiceWorker {
public:
    static void Describe(Type<Doctor>& type);
};

} // namespace game

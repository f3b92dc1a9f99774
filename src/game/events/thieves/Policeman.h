#pragma once

#include "framework/movement/Character.h"
#include "framework/movement/IAssistant.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/Prelude.h"

namespace game {

class Raccoon;
class RaccoonEventController;

/// Walks his beat, and runs down any raccoon that comes near. He stays on duty while the player is
/// idle.
class Policeman final : public Character, public IAssistant {
public:
    static void Describe(Type<Policeman>& type);

    void Initialize() override;

    /// `value` is added to the speed factor.
    void SetSpeedFactorValue(float value);
    void SetSpeedFactor() { SetSpeedFactorValue(_addSpeedFactor); }

    void PauseAssistant() override {}
    void ResumeAssistant() override {}

private:
    void OnCreate() override;
    void OnFirstFrame() override { WalkTheBeat(); }
    void OnFrame() override;

    void WalkTheBeat();
    Ref<Raccoon> NearestRaccoon() const;
    void StartPursuit(Ref<Raccoon> raccoon);
    Routine Chase();
    void EndPursuit(Ref<Raccoon> raccoon, bool instant);
    void SetOnPursuit(bool onPursuit);

    Ref<NavmeshNavigator> hostNavigation;
    float maxWalkRadius = 8;
    float speed = 1; ///< Nothing reads it.
    float pursuitSpeed = 1.35f;
    float distanceFindTarget = 15;

    Ref<Raccoon> _targetRaccoon;
    Ref<RaccoonEventController> _raccoonController;
    float _timerRecalcultaePath = 0;
    bool _onPursuit = false;
    float _addSpeedFactor = 0;
};

} // namespace game

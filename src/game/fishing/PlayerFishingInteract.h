#pragma once

#include "engine/physics/Collider.h"
#include "framework/camera/FollowerPresets.h"
#include "game/fishing/FishingSway.h"

namespace game {

class EventsStatusBar;
class FishingTackle;
class FishPlace;
class PlayerBuilder;
class UIFishing;

/// The fishing game. Holding a finger down pulls the fish in, but tires the angler, who then pulls
/// more weakly and in the end loses it. Letting go rests the arms, and gives some line back.
class PlayerFishingInteract final : public Component {
public:
    static void Describe(Type<PlayerFishingInteract>& type);

    /// For the relay that reports the triggers the player is in. It starts once they stand still,
    /// and after an end not again until they have left.
    void StartFishing(Ref<Collider> targetCollider);
    void SetCanFishing(Ref<Collider> collider);
    void EndFishing();

    /// From the start to the end, whether or not the line is out.
    bool IsFishing() const { return _isFishing; }

    /// Whether a finger counts now.
    bool IsPulling() const { return inProcess; }
    float Fatigue() const { return fatigueValue; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetHudShown(bool shown) const;
    void SetPlayerExtras(bool on) const;
    void SetBodyFrozen(bool frozen) const;
    void ResetValues();

    Routine WalkToPlace() const;
    Routine CastWhenReady(bool playAnim);
    void ThrowFishingRod(bool playAnim);
    void BeginPull();

    void PlayPull();
    void UpdateHoldHint();
    void UpdateValues();
    void UpdateLerpSpeed();
    void ReadDebugKeys();

    void CatchFish(bool isCatch);
    void LandFish();
    void FinishCatch(Ref<FishPlace> place, Vector3 position) const;
    void ShowOutcome(const FishPlace& place) const;

    Ref<PlayerBuilder> host;
    Ref<FishingTackle> _tackle;
    Ref<EventsStatusBar> _eventStatusBar;
    TransformFollowerPresetData defaultPresetCamera;
    TransformFollowerPresetData fishingPresetCamera;
    FishingSway _sway;

    // Each of these rates is a share of the whole in a second.
    float speedProgress = 1;
    float fallSpeedProgress = 1;
    float speedFatigue = 1;
    float speedFatigueFirst = 0.5f; ///< Until the first catch ever.
    float fallSpeedFatigue = 1;

    float speedLerp = 0.5f;     ///< What is left of the pull at full fatigue.
    float timerFatigueLose = 3; ///< Seconds at full fatigue that lose the fish.

    bool _isStart = false; ///< It outlasts the end, until the player has left the spot.
    bool _isFishing = false;
    bool inProcess = false;
    bool _isFirstFishing = true;
    float progressValue = 0;
    float fatigueValue = 0;
    float _currentTimerFatigueLose = 0;
    float _lerpSpeed = 1;
    float _timerShowTutor = 0; ///< Seconds without a touch.

    Ref<UIFishing> _fishingUI;
    Ref<FishPlace> _targetFishPlace;
    tween::Tween _throwRodTween;
    tween::Tween _pendingRelease;
    Quaternion _refRotation;
};

} // namespace game

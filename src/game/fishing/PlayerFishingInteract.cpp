/*
 * Runs a fishing session from the moment the player stands still at a spot until they leave it or
 * close the screen. StartFishing freezes the body, takes the rod out and starts CastWhenReady,
 * which leads through ThrowFishingRod to BeginPull. PlayPull then turns touch into progress and
 * fatigue in each frame, until CatchFish settles the outcome and starts the next cast. _isFishing
 * spans the whole session, inProcess just the pull, and _isStart blocks a new session until
 * SetCanFishing. EndFishing must undo all that StartFishing set up, including casts still waiting.
 */
#include "game/fishing/PlayerFishingInteract.h"

#include "effects/water/WaterPropertyBlockSetter.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Settings.h"
#include "framework/counters/UIMoneys.h"
#include "framework/functions/Smoothing.h"
#include "framework/input/UIInput.h"
#include "framework/input/UserInput.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "game/characters/player/EventsStatusBar.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/characters/player/Player_Guide.h"
#include "game/fishing/FishPlace.h"
#include "game/fishing/FishingTackle.h"
#include "game/fishing/UIFishing.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/screens/DeliverStatusBar.h"
#include "game/screens/ScreenTurns.h"
#include "game/screens/UIGame.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

/// 1 from the first catch on, despite its name.
constexpr std::string_view hasCaughtKey = "Is First Fishing";

constexpr float faceWaterSeconds = 0.3f;
// The first cast waits for this too, while the pose started by TakeOut plays.
constexpr float secondsBetweenCasts = 1.3f;
constexpr float castSeconds = 1;
constexpr float holdHintDelay = 1;

/// The player stands until the camera is back, and it then follows closely again.
constexpr float cameraReturnSeconds = 1.75f;
constexpr float closeFollowSeconds = 0.1f;

constexpr float fishJumpHeight = 2;
constexpr float fishJumpSeconds = 1;
constexpr float fishTurnSeconds = 0.1f;
constexpr float fishVanishSeconds = 0.1f;

// The frame of the press itself does not count as held, so the values still fall in it.
bool IsFingerHeld() {
    return Input::IsPointerHeld() && !Input::WasPointerPressed();
}

} // namespace

SKERRY_REGISTER(PlayerFishingInteract);

void PlayerFishingInteract::Describe(Type<PlayerFishingInteract>& type) {
    using Self = PlayerFishingInteract;
    type.Field("host", &Self::host).Required();
    type.Field("_tackle", &Self::_tackle).Required();
    type.Field("_eventStatusBar", &Self::_eventStatusBar).Required();
    type.Field("defaultPresetCamera", &Self::defaultPresetCamera);
    type.Field("fishingPresetCamera", &Self::fishingPresetCamera);
    type.Field("_sway", &Self::_sway);
    type.Field("speedProgress", &Self::speedProgress);
    type.Field("fallSpeedProgress", &Self::fallSpeedProgress);
    type.Field("speedFatigue", &Self::speedFatigue);
    type.Field("speedFatigueFirst", &Self::speedFatigueFirst);
    type.Field("fallSpeedFatigue", &Self::fallSpeedFatigue);
    type.Field("speedLerp", &Self::speedLerp);
    type.Field("timerFatigueLose", &Self::timerFatigueLose);
    type.Operation("StartFishing", &Self::StartFishing);
    type.Operation("SetCanFishing", &Self::SetCanFishing);
}

void PlayerFishingInteract::OnFirstFrame() {
    _fishingUI = UIManager::GetModule<UIFishing>();
    _fishingUI->OnExit.Add(this, &PlayerFishingInteract::EndFishing);
    _isFirstFishing = Preferences::GetInt(hasCaughtKey) == 0;
}

void PlayerFishingInteract::OnFrame() {
    // This also runs between casts, so that the angler keeps swaying; the values stay at 0 then,
    // as inProcess is off.
    if (_isFishing && _targetFishPlace->CurrentCountFish() > 0) {
        PlayPull();
    }
    UpdateLerpSpeed();
    if (inProcess && Settings::GetSettings()->isDebug) {
        ReadDebugKeys();
    }
}

// Starting and ending

void PlayerFishingInteract::StartFishing(Ref<Collider> targetCollider) {
    const Ref<FishPlace> place = targetCollider->Find<FishPlace>();
    // The spot is looked up from the collider, and one without a FishPlace is ignored. _isStart
    // also refuses a second start while the player stays on after an end.
    if (_isStart || !place || host->movementModule->GetMovementState() != MovementState::idle) {
        return;
    }
    _isStart = _isFishing = true;
    _targetFishPlace = place;
    // A release still waiting from the last end would unfreeze the body in the middle of this
    // session.
    _pendingRelease.Kill();

    SetHudShown(false);
    SetPlayerExtras(false);
    if (const Ref<UIInput> joystick = UIManager::GetModule<UIInput>()) {
        joystick->FadeJoystick();
    }
    SetBodyFrozen(true);
    CameraHandler::instance->mainCameraFollower->SetPreset(fishingPresetCamera);
    host->movementModule->LookAt(place->TargetFishing(), faceWaterSeconds);
    _tackle->TakeOut(host->anim, place);

    _fishingUI->RandomTargetFishPosition();
    ResetValues();
    Start(WalkToPlace());
    // TakeOut has already played the cast if an attempt was left, so the first throw goes without
    // it.
    Start(CastWhenReady(false));

    if (const auto water = DiNodeExternal::Get<WaterPropertyBlockSetter>()) {
        water->FindAndUpdateMaterials();
    }
    place->StartFishing();
    Log::Info("Start Fishing !");
}

void PlayerFishingInteract::SetCanFishing(Ref<Collider>) {
    // A running session is ended first. EndFishing leaves _isStart set, so clearing it here is
    // what allows the next start.
    EndFishing();
    _isStart = false;
}

void PlayerFishingInteract::EndFishing() {
    // The screen's exit and SetCanFishing can both end the same session; the second call does
    // nothing.
    if (!std::exchange(_isFishing, false)) {
        return;
    }
    StopAllRoutines();
    // The throw is a tween, which StopAllRoutines is not relied on to stop. Left alive, it would
    // call BeginPull after the end, turning inProcess on and showing the screen again.
    _throwRodTween.Kill();
    inProcess = false;
    ResetValues();

    _tackle->PutAway();
    SetPlayerExtras(true);

    const Ref<TransformFollower> camera = CameraHandler::instance->mainCameraFollower;
    camera->SetPreset(defaultPresetCamera);
    const auto release = [this, camera] {
        camera->positionSmoothDamp = closeFollowSeconds;
        SetBodyFrozen(false);
    };
    // The body stays frozen for these 1.75 s, though the rest of the player's controls are already
    // back.
    _pendingRelease = tween::AfterRealTime(cameraReturnSeconds, {this, release});

    _targetFishPlace->EndFishing();
    SetHudShown(true);
    _fishingUI->HideHoldTutorial();
    _fishingUI->Hide();
    Log::Info("Fishing end !");
}

void PlayerFishingInteract::SetHudShown(bool shown) const {
    const Ref<UIScreen> screens[]{UIManager::GetModule<DeliverStatusBar>(),
                                  UIManager::GetModule<UIMoneys>()};
    for (const Ref<UIScreen>& screen : screens) {
        shown ? screen->Show() : screen->Hide();
    }

    const Ref<UIGame> hud = UIManager::GetModule<UIGame>();
    shown ? hud->ShowUpgrades() : hud->HideUpgrades();
}

void PlayerFishingInteract::SetPlayerExtras(bool on) const {
    // Fishing reads the pointer from Input directly, so pulling does not depend on this switch.
    User::GetInput()->inputEnabled = on;
    PlayerBehaviour::Get()->playerGuide()->eventCompassLock = !on;
    _eventStatusBar->SetStateCanvasGroup(on);
    host->buildingInteraction->SetLoadShown(on);
}

void PlayerFishingInteract::SetBodyFrozen(bool frozen) const {
    host->movementModule->canMove = !frozen;
    host->movementModule->canRotate = !frozen;
    host->stopMove = frozen;
}

void PlayerFishingInteract::ResetValues() {
    progressValue = 0;
    fatigueValue = 0;
    _currentTimerFatigueLose = 0;
    _fishingUI->ResetValue();
}

// Casting

/// With this component on the body's own node, there is no way to go.
Routine PlayerFishingInteract::WalkToPlace() const {
    constexpr float nearEnough = 0.1f;
    constexpr float speedPerUnit = 3;

    while (glm::distance(host->Position(), Position()) > nearEnough) {
        // The speed falls with the distance: 2 units away gives 6 units a second, and 0.5 gives
        // 1.5. The vertical speed is passed through unchanged.
        const Vector3 pull = (_targetFishPlace->Position() - host->Position()) * speedPerUnit;
        host->rg->SetVelocity({pull.x, host->rg->Velocity().y, pull.z});
        co_await NextPhysicsStep();
    }
}

Routine PlayerFishingInteract::CastWhenReady(bool playAnim) {
    co_await GameSeconds(secondsBetweenCasts);
    co_await Until([] { return ScreenTurns::MayShow(Turn::FishingCast); });

    // The count is read after the waits, so it includes the attempt that CatchFish uses just after
    // starting this routine. With none left, the screen shows 0 and the rod rests until one comes
    // back.
    if (_targetFishPlace->CurrentCountFish() == 0) {
        Log::Info("Play Idle");
        _fishingUI->Show();
        _fishingUI->UpdateUI(0);
        _tackle->Rest();
        co_await Until([this] { return _targetFishPlace->CurrentCountFish() > 0; });
        // Rest has left the cast pose, so it has to be played again.
        playAnim = true;
    }
    ThrowFishingRod(playAnim);
}

void PlayerFishingInteract::ThrowFishingRod(bool playAnim) {
    Log::Info("Throw rod !");
    _fishingUI->RandomTargetFishPosition();
    _tackle->Cast(playAnim);
    // Without the animation the delay is 0. The tween is kept so that EndFishing can cancel a
    // throw under way.
    _throwRodTween =
        tween::AfterRealTime(playAnim ? castSeconds : 0, {this, &PlayerFishingInteract::BeginPull});
}

void PlayerFishingInteract::BeginPull() {
    _fishingUI->SetEnableTutorialProcess(true);
    _fishingUI->Show();
    _fishingUI->ShowOnReloadUI();
    inProcess = true;
}

// Pulling

void PlayerFishingInteract::PlayPull() {
    _fishingUI->UpdateProcessTutorialText(fatigueValue);
    _fishingUI->SetColorSlider(fatigueValue);
    if (inProcess) {
        UpdateHoldHint();
        UpdateValues();
    }

    // Fatigue is added on top of the sway: a lean of 0.3 at fatigue 0.5 gives a strain of 0.8.
    _tackle->SetStrain(_sway.Advance(Time::Delta()) + fatigueValue);
    _fishingUI->SetProgressSliderValue(progressValue);
    _fishingUI->UpdateFloatShake(fatigueValue);

    // Fatigue is clamped to 1, so it can stay there while the finger is held. The time must run
    // without a break: once fatigue drops below 1, the count starts again from 0.
    _currentTimerFatigueLose = fatigueValue >= 1 ? _currentTimerFatigueLose + Time::Delta() : 0;
    // A fish reached in the same frame as the time runs out is a catch, as this is tested first.
    if (inProcess && _fishingUI->HasReachedFish()) {
        CatchFish(true);
    } else if (_currentTimerFatigueLose > timerFatigueLose) {
        CatchFish(false);
    }
}

void PlayerFishingInteract::UpdateHoldHint() {
    if (Input::WasPointerPressed()) {
        _timerShowTutor = 0;
        _fishingUI->HideHoldTutorial();
    } else if (!IsFingerHeld()) {
        // A held finger adds no time, so after letting go the count starts from the 0 set by the
        // press.
        _timerShowTutor += Time::Delta();
        if (_timerShowTutor >= holdHintDelay) {
            _fishingUI->ShowHoldTutorial();
        }
    }
}

void PlayerFishingInteract::UpdateValues() {
    const bool isHeld = IsFingerHeld();
    const float tiring = _isFirstFishing ? speedFatigueFirst : speedFatigue;
    // With the default rates, after the first catch, a held 0.02 s frame at _lerpSpeed 0.75 adds
    // 0.015 progress and 0.02 fatigue. Letting go takes 0.02 off both.
    const float progressRate = isHeld ? speedProgress * _lerpSpeed : -fallSpeedProgress;
    const float fatigueRate = isHeld ? tiring : -fallSpeedFatigue;

    progressValue = Clamp01(progressValue + progressRate * Time::Delta());
    fatigueValue = Clamp01(fatigueValue + fatigueRate * Time::Delta());
}

void PlayerFishingInteract::UpdateLerpSpeed() {
    // The pull weakens evenly with fatigue: with speedLerp at 0.5, fatigue 0.5 gives 0.75. OnFrame
    // calls this after PlayPull, so the result counts from the next frame.
    _lerpSpeed = Lerp(1, speedLerp, fatigueValue);
}

void PlayerFishingInteract::ReadDebugKeys() {
    if (Input::WasKeyPressed(Key::F6)) {
        CatchFish(true);
    } else if (Input::WasKeyPressed(Key::F5)) {
        // With fewer than 2 attempts left, the key goes through a full loss, which also restarts
        // the timer at 0. Otherwise it takes one attempt and the pull goes on.
        _targetFishPlace->CurrentCountFish() < 2 ? CatchFish(false)
                                                 : _targetFishPlace->DisableLastCell();
    }
}

// The outcome

void PlayerFishingInteract::CatchFish(bool isCatch) {
    // Turned off first, so that no touch counts until BeginPull of the next cast.
    inProcess = false;
    _fishingUI->HideHoldTutorial();
    _fishingUI->UpdateFloatShake(0);
    _tackle->ReelIn(isCatch);
    ResetValues();
    Start(CastWhenReady(true));

    ZorvanKit::trackEvent("fishing", isCatch ? "success" : "fail");
    if (isCatch) {
        Preferences::SetInt(hasCaughtKey, 1);
        _isFirstFishing = false;
        LandFish();
    } else {
        _targetFishPlace->DisableLastCell();
        ShowOutcome(*_targetFishPlace);
    }

    // Either outcome has used its attempt by now, a catch in GetFish before the fish jumps. At 0
    // the timer restarts, so the wait for the next attempt counts from here.
    if (_targetFishPlace->CurrentCountFish() == 0) {
        _targetFishPlace->ResetRvTimer();
    }
    Haptics::Impulse(HapticStrength::Light);
}

void PlayerFishingInteract::LandFish() {
    // The place is captured, as the fish lands after the jump, when _targetFishPlace may have
    // changed.
    const Ref<FishPlace> place = _targetFishPlace;
    const Vector3 bucket = place->Bucket()->Position();
    const Ref<Node> model = place->GetFish();
    // With no model to show, the catch is settled at once, at the bucket.
    if (!model) {
        FinishCatch(place, bucket);
        return;
    }

    const Ref<Node> fish = Instantiate(model, place->TargetFishing());
    const Quaternion heading = LookRotation(bucket - fish->Position());
    // The smoothing keeps its speed here between frames, so it is reset for each new fish.
    _refRotation = Utilities::restingDerivative;

    const auto turn = [this, fish, heading] {
        fish->SetRotation(Utilities::QuaternionSmoothDamp(fish->Rotation(), heading, _refRotation,
                                                          fishTurnSeconds));
    };
    const auto finish = [this, fish, place] {
        FinishCatch(place, fish->Position());
        Destroy(fish);
    };
    tween::Jump(fish, bucket, fishJumpHeight, 1, fishJumpSeconds).OnUpdate({this, turn});
    // The delay equals the jump's length, so the fish shrinks once it has landed and is gone after
    // 1.1 s. Its position is read before it is destroyed.
    tween::Scale(fish, 0, fishVanishSeconds).SetDelay(fishJumpSeconds).OnComplete({this, finish});
}

void PlayerFishingInteract::FinishCatch(Ref<FishPlace> place, Vector3 position) const {
    UpgradesLevelService::Get()->AddExp(InteractionType::Fishing, position);
    ShowOutcome(*place);
}

void PlayerFishingInteract::ShowOutcome(const FishPlace& place) const {
    // The count after the use is also the cell to clear: going from 5 to 4 sets cell 4 to false.
    _fishingUI->SetCell(place.CurrentCountFish(), false);
    _fishingUI->UpdateUI(place.CurrentCountFish());
    _fishingUI->UpdatePlayerFishCount(true);
    PlayerBehaviour::Get()->playerGuide()->SetPlayerCustomArrowTarget({});
}

} // namespace game

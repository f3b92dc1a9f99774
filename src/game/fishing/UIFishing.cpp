/*
 * Runs the fishing gauge: the handle's height is compared with the fish's, while fatigue sets the
 * shake, the fill's colour and the hint to pull or rest. ConnectPlace hands over the spot and its
 * unused attempts, and OnFrame then copies that spot's cooldown into the timer text while its
 * timer runs. UpdateFloatShake only stores two numbers; the ShakeFloat routine, started in
 * OnEnable and stopped in OnDisable, reads them afresh each round.
 */
#include "game/fishing/UIFishing.h"

#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/fishing/FishPlace.h"
#include "game/fishing/RvButtonFishing.h"
#include "game/resources/ResourceData.h"

namespace game {
namespace {

/// The marker's range of heights, in the gauge's units.
constexpr float lowestFish = -65;
constexpr float highestFish = 25;

constexpr float tiringFatigue = 0.64f;
constexpr float strongestShake = 10;
// Both are seconds for one shake, so the quickest is the smaller number.
constexpr float slowestShake = 0.5f;
constexpr float quickestShake = 0.05f;

constexpr float partsFadeSeconds = 0.3f;
constexpr float processHintFadeSeconds = 0.15f;
constexpr float holdHintFadeSeconds = 0.35f;

void Pulse(Ref<Node> node, float scale, float seconds) {
    tween::Scale(node, scale, seconds)
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

} // namespace

SKERRY_REGISTER(UIFishing);

void UIFishing::Describe(Type<UIFishing>& type) {
    type.Base<UIScreen>();
    type.Field("parentCells", &UIFishing::parentCells).Required();
    type.Field("fishResource", &UIFishing::fishResource).Required();
    type.Field("playerFishCount", &UIFishing::playerFishCount).Required();
    type.Field("targetFish", &UIFishing::targetFish).Required();
    type.Field("floatOnBar", &UIFishing::floatOnBar).Required();
    type.Field("sliderProgress", &UIFishing::sliderProgress).Required();
    type.Field("_gradient", &UIFishing::_gradient);
    type.Field("textTimer", &UIFishing::textTimer).Required();
    type.Field("reward", &UIFishing::reward).Required();
    type.Field("tutor", &UIFishing::tutor).Required();
    type.Field("tutorGroup", &UIFishing::tutorGroup).Required();
    type.Field("tutorialProcessCanvas", &UIFishing::tutorialProcessCanvas).Required();
    type.Field("tutorialProcessRect", &UIFishing::tutorialProcessRect).Required();
    type.Field("pullImage", &UIFishing::pullImage).Required();
    type.Field("restImage", &UIFishing::restImage).Required();
    type.Field("disableParts", &UIFishing::disableParts);
    type.Field("_floatOnBarStartPosition", &UIFishing::_floatOnBarStartPosition);
    type.Operation("Exit", &UIFishing::Exit);
    type.Operation("OnRvFishingCollect", &UIFishing::OnRvFishingCollect);
}

void UIFishing::OnCreate() {
    Pulse(pullImage, 1.1f, 0.5f);
    Pulse(restImage, 1.25f, 0.2f);
}

void UIFishing::OnEnable() {
    UpdatePlayerFishCount(false);
    _shakeCoroutine = Start(ShakeFloat());
}

void UIFishing::OnFrame() {
    if (_targetFishPlace && _targetFishPlace->timer.isRunning()) {
        textTimer->SetText(_targetFishPlace->timer.GetTimerText(FishPlace::Cooldown));
    }
}

// The routine stops first, so that no new shake can start after the kill. A killed shake may leave
// the float off its place, so the position is restored last.
void UIFishing::OnDisable() {
    _shakeCoroutine.Stop();
    tween::Kill(floatOnBar);
    floatOnBar->SetLocalPosition(_floatOnBarStartPosition);
}

// Each round is one shake there and one back, so it waits twice _speedShake: 1 second at 0.5, but
// 0.1 at 0.05. Completing the former tween first keeps a round from starting on an unfinished
// shake. New strength and speed take effect with the next round.
Routine UIFishing::ShakeFloat() const {
    while (true) {
        tween::Complete(floatOnBar);
        tween::ShakePosition(floatOnBar, {_powerShake, _powerShake, 0}, _speedShake)
            .SetLoops(2, tween::LoopType::Yoyo);
        co_await GameSeconds(2 * _speedShake);
    }
}

// With an empty place, OnFrame leaves the timer text alone and OnRvFishingCollect does nothing,
// but the count still sets the cells.
void UIFishing::ConnectPlace(Ref<FishPlace> place, int countFish) {
    _targetFishPlace = place;
    SetAllCells(countFish);
    UpdateUI(countFish);
}

void UIFishing::SetCell(int num, bool enable) const {
    constexpr float usedScale = 0.8f;
    constexpr float shrinkSeconds = 0.1f;
    // Numbers outside the row are ignored.
    if (num < 0 || num >= parentCells->ChildCount()) {
        return;
    }

    const Ref<Node> cell = parentCells->Child(num);
    const Ref<Node> used = cell->Child(0);
    cell->Find<UiImage>()->SetEnabled(enable);
    used->Find<UiImage>()->SetEnabled(!enable);
    if (enable) {
        used->SetLocalScale(1);
    } else {
        tween::Scale(used, usedScale, shrinkSeconds);
    }
}

// Cells fill from the front: a count of 2 enables cells 0 and 1. Zero disables all, and a count
// beyond the row enables all.
void UIFishing::SetAllCells(int count) const {
    for (int cell = 0; cell < parentCells->ChildCount(); ++cell) {
        SetCell(cell, cell < count);
    }
}

void UIFishing::UpdateUI(int currentAttempts) const {
    reward->SetActive(currentAttempts <= 0);
    // The tutor is only switched on here; running out of attempts does not hide it.
    if (currentAttempts > 0) {
        tutor->SetActive(true);
    }
}

void UIFishing::UpdatePlayerFishCount(bool isAnimate) const {
    constexpr float swollen = 1.2f;
    constexpr float swellSeconds = 0.075f;

    const int count = PlayerBehaviour::Get()->host->resourceHolder()->CountOf(fishResource);
    playerFishCount->SetText(std::to_string(count));
    if (isAnimate) {
        // Starting from 1 keeps quick repeats from swelling the label further; the two loops go to
        // 1.2 and back.
        tween::Scale(playerFishCount->GetNode(), swollen, swellSeconds)
            .From(1.0f)
            .SetLoops(2, tween::LoopType::Yoyo);
    }
}

void UIFishing::RandomTargetFishPosition() const {
    const float height = Random::Shared().Range(lowestFish, highestFish);
    targetFish->SetAnchoredPosition({targetFish->AnchoredPosition().x, height});
}

// Compares world heights, so the two rects need not share a parent. Being level counts as reached.
bool UIFishing::HasReachedFish() const {
    return GetHandlerRect()->WorldCenter().y >= targetFish->WorldCenter().y;
}

void UIFishing::UpdateProcessTutorialText(float lerp) const {
    Vector3 position = tutorialProcessRect->WorldCenter();
    position.y = GetHandlerRect()->Position().y;
    tutorialProcessRect->GetNode()->SetPosition(position);

    const bool isTired = lerp >= tiringFatigue;
    // The state of restImage serves as the memory of the last call, so the pulse comes once as
    // fatigue crosses 0.64, not on each call above it. The test must stay ahead of SetActive,
    // which overwrites that state.
    if (isTired && !restImage->IsActiveSelf()) {
        Log::Info("rest");
        Haptics::Impulse(HapticStrength::Medium);
    }
    restImage->SetActive(isTired);
    pullImage->SetActive(!isTired);
}

void UIFishing::SetColorSlider(float value) const {
    sliderProgress->FillRect()->Find<UiImage>()->color = _gradient.Evaluate(value);
}

// At a fatigue of 0.5 the strength is 5 and one shake lasts 0.275 seconds.
void UIFishing::UpdateFloatShake(float lerp) {
    _powerShake = Lerp(0, strongestShake, lerp);
    _speedShake = Lerp(slowestShake, quickestShake, lerp);
}

void UIFishing::FadeParts(float alpha) const {
    for (const Ref<FadeGroup>& part : disableParts) {
        tween::Fade(part, alpha, partsFadeSeconds);
    }
}

void UIFishing::SetEnableTutorialProcess(bool enable) const {
    tween::Fade(tutorialProcessCanvas, enable ? 1 : 0, processHintFadeSeconds);
}

void UIFishing::ResetValue() const {
    HideOnReloadUI();
    SetEnableTutorialProcess(false);
    SetProgressSliderValue(0);
}

void UIFishing::SetHoldTutorial(bool shown) {
    // While the group's node is inactive the exchange is not reached, so a request made then is
    // not remembered as done. Asking for the present state again starts no new fade.
    if (tutorGroup->GetNode()->IsActiveSelf() && std::exchange(_asksToHold, shown) != shown) {
        tween::Kill(tutorGroup);
        tween::Fade(tutorGroup, shown ? 1 : 0, holdHintFadeSeconds);
    }
}

void UIFishing::Exit() {
    Hide();
    OnExit();
}

void UIFishing::OnRvFishingCollect() {
    if (_targetFishPlace) {
        _targetFishPlace->GetRvButtonFishing()->OnRvFishingCollect();
    }
}

} // namespace game

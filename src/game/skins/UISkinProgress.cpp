/*
 * Moves a bar towards the next skin one step at a time. InitializeProgress sets the starting
 * value, the step size and the skins, and ProgressNext then adds a step and animates whichever
 * bars are wired. While a bar moves, its tween refreshes the percentage and the haptic pulse, and
 * at its end FinishStep decides whether to announce the skins.
 */
#include "game/skins/UISkinProgress.h"

#include "engine/base/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"
#include "framework/screens/UIManager.h"

namespace game {
namespace {

constexpr float hapticSpacing = 0.05f;

void PulseWithSound() {
    Nerith::Core::UIManager::ContinuousHaptic(
        hapticSpacing,
        Callback<>::Unowned([] { Nerith::Core::AudioHandler::PlayClip("UI_skin_progress"); }));
}

} // namespace

SKERRY_REGISTER(UISkinProgress);

void UISkinProgress::Describe(Type<UISkinProgress>& type) {
    type.Base<UIScreen>();
    type.Field("itemIcon", &UISkinProgress::itemIcon).Required();
    type.Field("itemFill", &UISkinProgress::itemFill);
    type.Field("itemSliderFill", &UISkinProgress::itemSliderFill);
    type.Field("itemProgress", &UISkinProgress::itemProgress).Required();
    type.Field("progressValue", &UISkinProgress::progressValue);
    type.Field("onProgressComplete", &UISkinProgress::onProgressComplete);
}

void UISkinProgress::InitializeProgress(std::optional<float> startProgress,
                                        std::optional<float> progressPerMove,
                                        std::vector<Ref<ISkin>> skins, float skinScale) {
    // A start value passed in is shown but not stored; the preference changes only in
    // ProgressNext.
    const float progress = startProgress.value_or(Preferences::GetFloat(progressKey));
    if (progressPerMove) {
        progressValue = *progressPerMove;
    }
    itemProgressValue = progress;
    if (itemFill) {
        itemFill->fillAmount = progress;
    }
    if (itemSliderFill) {
        itemSliderFill->SetValue(progress);
    }
    // With no skin there is no icon to show.
    if (!skins.empty()) {
        itemIcon->sprite = skins.front()->GetProgressIcon();
        itemIcon->GetNode()->SetLocalScale(skinScale);
    }
    currentSkins = std::move(skins);
    ShowPercentage(progress);
}

bool UISkinProgress::IsGonnaBeComplete() const {
    // Looks one step ahead: 0.75 with a step of 0.25 gives true. Ask before ProgressNext, which
    // adds the step itself.
    return itemProgressValue + progressValue >= 1;
}

void UISkinProgress::ProgressNext(float time, bool speedBased) {
    // The value jumps to its target at once and the bars catch up, so Progress() already returns
    // the end of the step during the animation.
    itemProgressValue += progressValue;
    const auto pace = [speedBased](tween::Tween step) {
        step = step.SetEase(tween::Ease::Linear);
        return speedBased ? step.SetSpeedBased() : step;
    };
    if (itemFill) {
        pace(tween::Fill(itemFill, itemProgressValue, time))
            .OnUpdate({this, [this] { OnStepUpdate(itemFill->fillAmount); }})
            .OnComplete({this, &UISkinProgress::FinishStep});
    }
    if (itemSliderFill) {
        pace(tween::SliderValue(itemSliderFill, itemProgressValue, time))
            .OnUpdate({this, [this] { OnStepUpdate(itemSliderFill->GetValue()); }})
            .OnComplete({this, &UISkinProgress::FinishStep});
    }
    // Stored without waiting for the tweens, so a step is kept even if the screen closes halfway
    // through it.
    Preferences::SetFloat(progressKey, itemProgressValue);
}

void UISkinProgress::ShowPercentage(float value) const {
    itemProgress->SetText(text::Fixed(value * 100, 0) + "%");
}

void UISkinProgress::OnStepUpdate(float value) const {
    ShowPercentage(value);
    PulseWithSound();
}

void UISkinProgress::FinishStep() {
    // Compares the target value, not the drawn fill, so a step that ends below 1 finishes without
    // an event.
    if (itemProgressValue >= 1) {
        onProgressComplete(currentSkins);
    }
}

} // namespace game

/*
 * Chains tweens that cover the scene and uncover it again, either through the alpha of a black
 * image or through the scale of the logo's background. The methods return at once, and what
 * follows a stage of the animation runs from a completion callback. `FadeInAndOut` and
 * `BrandLogoInOut` are built from the single steps, so a change to a step also changes them. All
 * of them share the same image and logo nodes.
 */
#include "framework/screens/UITransition.h"

#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"

namespace Nerith::Core {
namespace {

/// So large that the hole in the logo's background shows the whole screen.
constexpr float openLogoScale = 13;
constexpr float logoPunch = 0.2f;
constexpr float logoIconFadeSeconds = 0.1f;

// As shares of the time that the background takes to close.
constexpr float logoIconStart = 0.5f;
// For a closing time of 1 second, the icon appears from 0.5 and the bounce starts at 0.77.
constexpr float logoBounceStart = 0.77f;

} // namespace

SKERRY_REGISTER(UITransition);

void UITransition::Describe(Type<UITransition>& type) {
    type.Base<UIScreen>();
    type.Field("cameraBlackFade", &UITransition::cameraBlackFade).Required();
    type.Field("brandGroup", &UITransition::brandGroup).Required();
    type.Field("brandBackground", &UITransition::brandBackground).Required();
    type.Field("brandIcon", &UITransition::brandIcon).Required();
}

// No start value is set, so the fade goes on from the image's present alpha. `FadeOut` therefore
// sets full black beforehand.
tween::Tween UITransition::FadeBlack(float alpha, float time, float delay,
                                     bool ignoreTimescale) const {
    return tween::Fade(cameraBlackFade, alpha, time).SetDelay(delay).SetRealTime(ignoreTimescale);
}

void UITransition::FadeOut(float time, float delay, bool ignoreTimescale, Callback<> onComplete) {
    cameraBlackFade->color = Color::black;
    FadeBlack(0, time, delay, ignoreTimescale).OnComplete(std::move(onComplete));
}

void UITransition::FadeIn(float time, float delay, bool ignoreTimescale, Callback<> onComplete) {
    FadeBlack(1, time, delay, ignoreTimescale).OnComplete(std::move(onComplete));
}

void UITransition::FadeInAndOut(float duration, float delay, bool ignoreTimescale) {
    // The delay is spent here, while the screen is black. With a duration of 0.5 and a delay of 1,
    // it is black at 0.5, starts to clear at 1.5 and is clear at 2. The values are captured by
    // copy because this runs after the method has returned.
    const auto reveal = [=, this] { FadeBlack(0, duration, delay, ignoreTimescale); };
    FadeIn(duration, 0, ignoreTimescale, {this, reveal});
}

void UITransition::SetLogo(float backgroundScale, float iconAlpha) const {
    brandGroup->SetActive(true);
    brandBackground->SetLocalScale(backgroundScale);
    brandIcon->color = Color::white.WithAlpha(iconAlpha);
}

void UITransition::BrandLogoIn(float time, float logoBounceTime, bool ignoreTimescale,
                               Callback<> onComplete) {
    SetLogo(openLogoScale, 0);
    AudioHandler::PlayClip("screen transition");

    // `onComplete` hangs on the closing alone. With a time of 1 and a bounce of 0.5, it is called
    // at 1, while the bounce lasts until 1.27.
    tween::Scale(brandBackground, 1, time)
        .SetEase(tween::Ease::OutSine)
        .SetRealTime(ignoreTimescale)
        .OnComplete(std::move(onComplete));
    tween::PunchScale(brandGroup, logoPunch, logoBounceTime, 1)
        .SetEase(tween::Ease::OutBounce)
        .SetDelay(time * logoBounceStart)
        .SetRealTime(ignoreTimescale);
    tween::Fade(brandIcon, 1, logoIconFadeSeconds)
        .SetDelay(time * logoIconStart)
        .SetRealTime(ignoreTimescale);
}

void UITransition::BrandLogoOut(float time, float delay, bool ignoreTimescale,
                                Callback<> onComplete) {
    const auto finish = [this, then = std::move(onComplete)] {
        // The logo is switched off before the caller's callback runs.
        brandGroup->SetActive(false);
        then();
    };
    const auto open = [=, this] {
        tween::Fade(brandIcon, 0, time).SetRealTime(ignoreTimescale);
        tween::Scale(brandBackground, openLogoScale, time)
            .SetEase(tween::Ease::InSine)
            .SetRealTime(ignoreTimescale)
            .OnComplete({this, finish});
    };

    // The logo covers the scene from the first moment, and so also during the delay.
    SetLogo(1, 1);
    tween::After(delay, {this, open});
}

void UITransition::BrandLogoInOut(float time, float logoBounceTime, float delay,
                                  bool ignoreTimescale, Callback<> onTransition) {
    // The delay is 0 because `hold` has already waited.
    const auto leave = [=, this] { BrandLogoOut(time, 0, ignoreTimescale); };
    const auto hold = [=, this, whileCovered = std::move(onTransition)] {
        // Runs once the background has closed and before the wait begins, so the scene can be
        // changed out of sight.
        whileCovered();
        tween::AfterRealTime(delay, {this, leave});
    };
    BrandLogoIn(time, logoBounceTime, ignoreTimescale, {this, hold});
}

} // namespace Nerith::Core

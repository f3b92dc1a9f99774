/*
 * Runs one endless sequence of sweep, flash and swell on a button until it is stopped.
 * `PlayAnimation` builds the sequence and `StopAnimation` kills it and puts flare, flash and scale
 * back to rest. `isPlaying` keeps a second sequence from being started over the first.
 */
#include "framework/widgets/PerfectButtonAnimation.h"

#include "engine/ui/UiTweens.h"

namespace Nerith::Core {
namespace {

/// How far beyond each edge of the button the flare starts and ends.
constexpr float flareOverrun = 50;
constexpr int swellVibrations = 3;

} // namespace

SKERRY_REGISTER(PerfectButtonAnimation);

void PerfectButtonAnimation::Describe(Type<PerfectButtonAnimation>& type) {
    type.Field("blinkDuration", &PerfectButtonAnimation::blinkDuration);
    type.Field("flashStartTime", &PerfectButtonAnimation::flashStartTime);
    type.Field("flashDuration", &PerfectButtonAnimation::flashDuration);
    type.Field("flashFade", &PerfectButtonAnimation::flashFade);
    type.Field("scaleStartTime", &PerfectButtonAnimation::scaleStartTime);
    type.Field("scaleDuration", &PerfectButtonAnimation::scaleDuration);
    type.Field("scale", &PerfectButtonAnimation::scale);
    type.Field("delay", &PerfectButtonAnimation::delay);
    type.Field("defaultScale", &PerfectButtonAnimation::defaultScale);
    type.Field("playOnAwake", &PerfectButtonAnimation::playOnAwake);
    type.Field("flare", &PerfectButtonAnimation::flare).Required();
    type.Field("flash", &PerfectButtonAnimation::flash).Required();
    type.Field("button", &PerfectButtonAnimation::button);
    type.Operation("PlayAnimation", &PerfectButtonAnimation::PlayAnimation);
    type.Operation("StopAnimation", &PerfectButtonAnimation::StopAnimation);
}

void PerfectButtonAnimation::OnCreate() {
    GetButton();
    if (!playOnAwake) {
        return;
    }
    if (GetNode()->IsActive()) {
        PlayAnimation();
    } else {
        _playWhenShown = true;
    }
}

void PerfectButtonAnimation::OnEnable() {
    // The flag is cleared as it is read, so that only the first showing starts the animation by
    // itself.
    if (std::exchange(_playWhenShown, false)) {
        PlayAnimation();
    }
}

Ref<Button> PerfectButtonAnimation::GetButton() {
    if (!button) {
        button = FindInChildren<Button>();
    }
    return button;
}

void PerfectButtonAnimation::PlayAnimation() {
    if (!IsEnabled() || isPlaying) {
        return;
    }

    isPlaying = true;
    flare->GetNode()->SetActive(true);

    const float width = RectTransform::Of(*GetNode())->Size().x;
    const tween::Tween sweep =
        tween::AnchoredMoveX(flare->Find<RectTransform>(), width + flareOverrun, blinkDuration);
    const tween::Tween blink =
        tween::Fade(flash, flashFade, flashDuration).SetLoops(2, tween::LoopType::Yoyo);
    const tween::Tween swell = tween::PunchScale(GetNode(), GetNode()->LocalScale() * scale,
                                                 scaleDuration, swellVibrations);

    // With the default times the swell ends last, at 0.25 + 1 = 1.25 seconds, and the delay of 1
    // makes a round 2.25 seconds long.
    _sequence = tween::MakeSequence(this)
                    .Insert(0, sweep)
                    .Insert(flashStartTime, blink)
                    .Insert(scaleStartTime, swell)
                    .AppendInterval(delay)
                    .SetLoops(tween::endless)
                    .SetRealTime();
}

void PerfectButtonAnimation::StopAnimation() {
    if (!IsEnabled() || !isPlaying) {
        return;
    }

    isPlaying = false;
    // The sequence has to be dead before the values are reset, or it would go on writing over
    // them.
    _sequence.Kill();
    flash->color = Color::white.WithAlpha(0);
    // A stop in the middle of a swell leaves an odd scale, and the next `PlayAnimation` reckons
    // its punch from the scale it finds.
    GetNode()->SetLocalScale(defaultScale);

    RectTransform& flareRect = *flare->Find<RectTransform>();
    // For a button 200 wide, the next sweep runs from -50 to 250.
    flareRect.SetAnchoredPosition({-flareOverrun, flareRect.AnchoredPosition().y});
}

// Stopping comes first because `PlayAnimation` does nothing while `isPlaying` is set.
void PerfectButtonAnimation::Restart() {
    StopAnimation();
    PlayAnimation();
}

} // namespace Nerith::Core

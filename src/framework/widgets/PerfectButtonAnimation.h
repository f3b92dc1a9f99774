#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Draws the eye to a button, over and over, on real time: a flare sweeps across it, it flashes,
/// and it swells.
class PerfectButtonAnimation final : public Component {
public:
    static void Describe(Type<PerfectButtonAnimation>& type);

    void PlayAnimation();
    void StopAnimation();
    void Restart();

    bool IsPlaying() const { return isPlaying; }
    Ref<Button> GetButton();

private:
    void OnCreate() override;
    void OnEnable() override;

    float blinkDuration = 0.7f;
    float flashStartTime = 0.2f;
    float flashDuration = 0.2f;
    float flashFade = 0.7f;
    float scaleStartTime = 0.25f;
    float scaleDuration = 1;
    float scale = 0.15f;
    float delay = 1;
    Vector3 defaultScale{1};
    bool playOnAwake = true;

    Ref<UiImage> flare;
    Ref<UiImage> flash;
    Ref<Button> button;

    bool isPlaying = false;

    /// Created ahead while hidden, it starts playing when it is first shown, as it would have.
    bool _playWhenShown = false;
    tween::Tween _sequence;
};

} // namespace Nerith::Core

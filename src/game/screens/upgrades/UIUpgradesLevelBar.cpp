/*
 * Drives the experience bar, its gain toasts and the level-up fanfare. A gain can send icons
 * towards the slider's handle, and the bar takes its new figures once they have had time to
 * travel, after which the caller is called back. Toasts run on a timer of their own and add up
 * gains until a short quiet spell has passed. The fanfare shares the badge between animator clips
 * and tweens: `PlayLevelUpFX` takes it from the animator and `PlayLevelUpOut` gives it back, so
 * the second has to follow the first.
 */
#include "game/screens/upgrades/UIUpgradesLevelBar.h"

#include "engine/base/Text.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Database.h"
#include "framework/counters/UIEffects.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/PopupKinds.h"
#include "framework/toasts/UIPopups.h"
#include "game/screens/ScreenTurns.h"

namespace game {
namespace {

constexpr float expIconGap = 0.05f;
constexpr float expIconFlightSeconds = 0.75f;
constexpr float expIconsLead = 0.65f;
constexpr float expQuietSeconds = 0.15f;
constexpr float expToastSeconds = 1;

constexpr float barTextFadeSeconds = 0.35f;
constexpr float barTextReturnDelay = 0.5f;
constexpr float fanfarePopSeconds = 0.5f;
constexpr float fanfareOvershoot = 2;
constexpr float fanfareTextSeconds = 1.5f;
constexpr float medalPunch = 0.4f;
constexpr int medalVibrations = 4;
constexpr int barOverlayOrder = 500;

Ref<Sprite> ExperienceIcon() {
    return Database::GetDatabase()->sprites.At("experience");
}

} // namespace

SKERRY_REGISTER(UIUpgradesLevelBar);

void UIUpgradesLevelBar::Describe(Type<UIUpgradesLevelBar>& type) {
    type.Base<UIScreen>();
    type.Field("_slider", &UIUpgradesLevelBar::_slider).Required();
    type.Field("_levelXP", &UIUpgradesLevelBar::_levelXP).Required();
    type.Field("_levelText", &UIUpgradesLevelBar::_levelText).Required();
    type.Field("_levelUP_TextPopup", &UIUpgradesLevelBar::_levelUP_TextPopup).Required();
    type.Field("_levelRect", &UIUpgradesLevelBar::_levelRect).Required();
    type.Field("_animator", &UIUpgradesLevelBar::_animator).Required();
    type.Field("_levelUP_FX", &UIUpgradesLevelBar::_levelUP_FX).Required();
    type.Field("_flight", &UIUpgradesLevelBar::_flight).Required();
    type.Field("_middle", &UIUpgradesLevelBar::_middle).Required();
    type.Operation("FlyToMiddle", &UIUpgradesLevelBar::FlyToMiddle);
}

void UIUpgradesLevelBar::SetExp(float value, float maxValue, int level, float time) {
    _slider->SetRange(0, maxValue);
    tween::Kill(_slider);
    tween::SliderValue(_slider, value, time).SetEase(tween::Ease::InOutSine);

    // The text jumps to the final figure while the slider still glides there. The value is rounded
    // down and kept in range: 12.7 of 20 reads as 12, and 25 of 20 reads as 20.
    _levelXP->SetText(fmt::format("{}/{}", text::Fixed(Clamp(std::floor(value), 0, maxValue), 0),
                                  text::Shortest(maxValue)));
    _levelText->SetText(std::to_string(level));
}

void UIUpgradesLevelBar::UpdateProgressBar(int count, float exp, float maxExp, int level,
                                           std::optional<Vector3> sourcePos,
                                           Callback<> onComplete) {
    // Drops what the previous call still had scheduled, its `onComplete` included, so that two
    // fills never compete for the slider.
    _updateProgressBarSequence.Kill();
    const tween::Sequence steps = tween::MakeSequence(this);
    _updateProgressBarSequence = steps;

    float fillTime = 0;
    // A burst of gains sends icons once: after a call at game time 10, one at 10.1 finds the limit
    // at 10.15 and fills the bar straight away.
    if (sourcePos && Time::Now() > _flyXPDelay) {
        _flyXPDelay = Time::Now() + expQuietSeconds;
        // Five icons leave between 0 and 0.2 seconds and land between 0.75 and 0.95. The fill
        // starts at 0.65 + 5 * 0.05 = 0.9, and the callback comes at 1.25.
        fillTime = expIconsLead + static_cast<float>(count) * expIconGap;
        for (int icon = 0; icon < count; ++icon) {
            steps.InsertCallback(static_cast<float>(icon) * expIconGap,
                                 {this, [this, from = *sourcePos] { FlyIcon(from); }});
        }
    }

    steps.InsertCallback(fillTime, {this, [=, this] { SetExp(exp, maxExp, level, fillSeconds); }});
    steps.InsertCallback(fillTime + fillSeconds, std::move(onComplete));
}

void UIUpgradesLevelBar::FlyIcon(Vector3 from) const {
    // Asked again for each icon, so a change of turn in the middle of a burst stops the icons that
    // have not left yet.
    if (!ScreenTurns::MayShow(Turn::ExperienceGain)) {
        return;
    }
    const CameraHandler& cameras = *CameraHandler::instance;
    const Vector2 start = Utilities::WorldToCanvasPoint(manager()->mainCanvas, from,
                                                        cameras.mainCamera, cameras.uiCamera);
    UIManager::GetModule<UIEffects>()->FlyObject(start, GetHandleRect(), expIconFlightSeconds,
                                                 ExperienceIcon());
}

void UIUpgradesLevelBar::AddXPValue(float value, Vector3 pos) {
    _addxpValue += value;
    // Each gain restarts the wait, so 3 and then 4 in quick succession give one toast of 7, at the
    // place of the later gain. The wait is zero until the first toast has run, and
    // `expQuietSeconds` from then on.
    _pendingToast.Kill();
    _pendingToast = tween::After(_addxpTime, {this, [this, pos] { ShowToast(pos); }});
}

void UIUpgradesLevelBar::ShowToast(Vector3 pos) {
    if (ScreenTurns::MayShow(Turn::ExperienceGain)) {
        ShowGainCount(pos);
    }
    // Cleared even when the toast was not allowed to show, so that a later toast does not include
    // gains from that time.
    _addxpValue = 0;
    _addxpTime = expQuietSeconds;
}

void UIUpgradesLevelBar::ShowGainCount(Vector3 pos) const {
    UIManager::GetModule<UIPopups>()
        ->ProceedPopup<CountIconPopup>(expToastSeconds, Vector2(1))
        .SetCountValue(std::ceil(_addxpValue), true)
        .SetPositionData(PopupSpace::CanvasSpace, pos)
        .SetSprite(ExperienceIcon())
        .SetAnimation(PopupAnimation::Up);
}

void UIUpgradesLevelBar::PlayLevelUp() {
    tween::Kill(_levelXP);
    tween::Fade(_levelXP, 0, barTextFadeSeconds);
    _animator->Play("Level Up");
}

void UIUpgradesLevelBar::PlayLevelUpFX() {
    SetOverlay(true);
    FlashLevelUpText();
    Haptics::Impulse(HapticStrength::Medium);
    AudioHandler::PlayClip("level_up");
    _levelUP_FX->Play();

    // The animator is off while the punch tween scales the badge, so that the two do not write to
    // it at once.
    _animator->SetEnabled(false);
    tween::PunchScale(_levelRect, medalPunch, fanfarePopSeconds, medalVibrations);
}

void UIUpgradesLevelBar::FlashLevelUpText() const {
    const Ref<Node> node = _levelUP_TextPopup->GetNode();
    node->SetActive(true);
    tween::Scale(node, 1, fanfarePopSeconds)
        .From(0)
        .SetEase(tween::Ease::OutBack, fanfareOvershoot);

    // Ends the fades of an earlier flash as well. Its delayed fade-out would otherwise switch the
    // node off during this one, which itself runs for 1.5 + 0.35 = 1.85 seconds.
    tween::Kill(_levelUP_TextPopup);
    tween::Fade(_levelUP_TextPopup, 1, barTextFadeSeconds).From(0.0f);
    tween::Fade(_levelUP_TextPopup, 0, barTextFadeSeconds)
        .SetDelay(fanfareTextSeconds)
        .OnComplete({node, [node] { node->SetActive(false); }});
}

void UIUpgradesLevelBar::PlayLevelUpOut() {
    SetOverlay(false);
    // Brings the punch to its end, so that the badge is back at its resting scale before the
    // animator takes over again.
    tween::Complete(_levelRect);

    tween::Kill(_levelXP);
    tween::Fade(_levelXP, 1, barTextFadeSeconds).SetDelay(barTextReturnDelay);

    _animator->SetEnabled(true);
    _animator->Play("Level Up Out");
}

void UIUpgradesLevelBar::FlyToMiddle(float share) {
    // The parent stays in the corner and serves as the origin, so a share of 0 is the corner and 1
    // the middle. With the corner at x = -400 and the middle at 0, a share of 0.5 gives 200. The
    // two positions compare only while both nodes are placed in the same space.
    const Ref<Node> corner = _flight->Parent();
    const float across = _middle->LocalPosition().x - corner->LocalPosition().x;
    _flight->SetLocalPosition({share * across, 0, 0});
}

void UIUpgradesLevelBar::SetOverlay(bool overlay) {
    if (overlay) {
        const Ref<Canvas> own = GetNode()->FindOrAdd<Canvas>();
        own->overrideSorting = true;
        own->order = barOverlayOrder;
    } else if (const Ref<Component> own = Find<Canvas>()) {
        // Without a canvas of its own the bar sorts with its parent canvas again.
        DestroyNow(own);
    }
}

} // namespace game

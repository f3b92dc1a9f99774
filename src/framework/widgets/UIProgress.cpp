/*
 * Shows progress as a row of points, with an optional slider and percentage. `Initialize` lays out
 * the row for a given progress, and `ProgressToNext` completes the current point and, after a
 * pause, marks the one after it. `currentProgress` counts completed points and moves at once,
 * while `currentPoint` is the point last marked as current, and so lags behind during the pause.
 * `_pendingMark` holds that delayed step, and both methods kill it before they change anything
 * that it would touch.
 */
#include "framework/widgets/UIProgress.h"

#include "engine/base/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

constexpr float firstPointFadeSeconds = 1.2f;
constexpr float firstPointScale = 1.35f;
constexpr float nextPointFadeSeconds = 0.6f;
constexpr float nextPointScale = 1.1f;
constexpr float slotSwellSeconds = 0.6f;
constexpr float pointCompleteSeconds = 0.15f;
constexpr float nextPointPause = 1;
constexpr float iconSwapSeconds = 0.35f;
constexpr float iconSwapPause = 0.4f;
// In slider value per second: going from 0.2 to 0.4 takes 0.4 seconds.
constexpr float barSpeed = 0.5f;

} // namespace

void UIProgress::ProgressPoint::Describe(Type<ProgressPoint>& type) {
    type.Field("progressPoint", &ProgressPoint::progressPoint).Required();
    type.Field("progressPointIcon", &ProgressPoint::progressPointIcon);
}

SKERRY_REGISTER(UIProgress);

void UIProgress::Describe(Type<UIProgress>& type) {
    type.Field("points", &UIProgress::points);
    type.Field("currentSprite", &UIProgress::currentSprite);
    type.Field("completeSprite", &UIProgress::completeSprite);
    type.Field("completeIcon", &UIProgress::completeIcon);
    type.Field("completeScale", &UIProgress::completeScale);
    type.Field("currentPointFadeAnimation", &UIProgress::currentPointFadeAnimation);
    type.Field("progressSlider", &UIProgress::progressSlider);
    type.Field("progressText", &UIProgress::progressText);
    type.Operation("Initialize", &UIProgress::Initialize);
    type.Operation("ProgressToNext", &UIProgress::ProgressToNext);
}

void UIProgress::Reset() {
    for (const ProgressPoint& point : points) {
        point.progressPoint->color.a = 0;
        point.Slot()->SetActive(false);
        if (point.progressPointIcon) {
            point.progressPointIcon->GetNode()->SetLocalScale(1);
        }
    }
}

void UIProgress::Initialize(int progress, int totalPoints, const std::vector<Ref<Sprite>>& icons) {
    Reset();
    _pendingMark.Kill();
    maxPoints = totalPoints;
    // The point marked last may still be fading without end, which would overwrite the alpha set
    // below.
    if (currentPoint) {
        MarkComplete(points.at(*currentPoint));
    }

    // A row shorter than asked for shows the points it has; a short list of icons, the icons.
    const int shown = std::min(totalPoints, static_cast<int>(points.size()));
    // At progress 2 of 5, points 0 and 1 are opaque with the complete icon, point 2 is opaque and
    // becomes current, and points 3 and 4 stay transparent with their own icons.
    for (int index = 0; index < shown; ++index) {
        const auto& [image, icon] = points[index];
        points[index].Slot()->SetActive(true);
        image->color.a = index <= progress ? 1 : 0;
        if (icon && index < progress) {
            icon->sprite = completeIcon;
            icon->GetNode()->SetLocalScale(completeScale);
        } else if (icon && index < std::ssize(icons)) {
            icon->sprite = icons[index];
        }
    }

    currentProgress = progress;
    if (progress >= 0 && progress < shown) {
        // This point is already opaque, so it pulses towards 0. In `ProgressToNext` the next point
        // is still transparent, and pulses towards 1.
        MarkCurrent(progress, 0, firstPointFadeSeconds, firstPointScale);
    }
    if (progressSlider) {
        progressSlider->SetValue(CurrentProgress());
        ShowPercentage();
    }
}

void UIProgress::ProgressToNext(bool withSlider) {
    // A point that is completed within the pause must not become current afterwards.
    _pendingMark.Kill();
    // Past the last point there is nothing left to complete.
    if (currentProgress < 0 || currentProgress >= std::ssize(points)) {
        return;
    }

    const ProgressPoint& point = points.at(currentProgress);
    MarkComplete(point);
    // Has to follow `MarkComplete`, which kills the tweens on this image and would take this fade
    // with them.
    tween::Fade(point.progressPoint, 1, pointCompleteSeconds).From(0.0f);
    if (point.progressPointIcon) {
        SwapIcon(point.progressPointIcon);
    }

    // Two quick calls at progress 2 complete points 2 and 3, and only point 4 is marked as
    // current.
    const int next = ++currentProgress;
    if (next < std::ssize(points)) {
        const auto markNext = [this, next] {
            MarkCurrent(next, 1, nextPointFadeSeconds, nextPointScale);
        };
        _pendingMark = tween::AfterRealTime(nextPointPause, {this, markNext});
    }
    if (withSlider) {
        MoveProgress(CurrentProgress());
    }
}

void UIProgress::MarkComplete(const ProgressPoint& point) const {
    tween::Kill(point.progressPoint);
    tween::Kill(point.Slot());
    // `MarkCurrent` leaves the slot swollen, as its scale tween does not swing back.
    point.Slot()->SetLocalScale(1);
    point.progressPoint->sprite = completeSprite;
}

void UIProgress::MarkCurrent(int index, float fadeTo, float fadeSeconds, float slotScale) {
    const ProgressPoint& point = points.at(index);
    currentPoint = index;
    point.progressPoint->sprite = currentSprite;

    if (currentPointFadeAnimation) {
        tween::Fade(point.progressPoint, fadeTo, fadeSeconds)
            .SetEase(tween::Ease::Linear)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
    }
    tween::Scale(point.Slot(), slotScale, slotSwellSeconds).SetEase(tween::Ease::InOutSine);
}

// The sprite changes while the icon is shrunk to nothing, so the swap itself is not seen. The
// whole takes 0.35 + 0.4 + 0.35 = 1.1 seconds.
void UIProgress::SwapIcon(Ref<UiImage> icon) const {
    tween::MakeSequence(icon)
        .Append(tween::Scale(icon->GetNode(), 0, iconSwapSeconds))
        .AppendCallback({icon, [icon, sprite = completeIcon] { icon->sprite = sprite; }})
        .AppendInterval(iconSwapPause)
        .Append(tween::Scale(icon->GetNode(), completeScale, iconSwapSeconds));
}

void UIProgress::MoveProgress(float value) {
    tween::SliderValue(progressSlider, value, barSpeed)
        .SetSpeedBased()
        .SetEase(tween::Ease::InOutSine)
        .OnUpdate({this, &UIProgress::ShowPercentage});
}

void UIProgress::ShowPercentage() const {
    if (progressText) {
        progressText->SetText(text::Fixed(progressSlider->GetValue() * 100, 0) + "%");
    }
}

// Measured against the total asked for, not the points in the row: 2 of 10 gives 0.2 even if only
// five points exist. An empty row or a total of 0 gives 0 instead of a division by zero.
float UIProgress::CurrentProgress() const {
    return points.empty() || maxPoints == 0
               ? 0
               : static_cast<float>(currentProgress) / static_cast<float>(maxPoints);
}

} // namespace Nerith::Core

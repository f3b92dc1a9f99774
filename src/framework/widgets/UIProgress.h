#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// A row of points that are completed one by one, with a bar and a percentage if wanted.
class UIProgress final : public Component {
public:
    struct ProgressPoint {
        static void Describe(Type<ProgressPoint>& type);

        Ref<Node> Slot() const { return progressPoint->GetNode()->Parent(); }

        Ref<UiImage> progressPoint;
        Ref<UiImage> progressPointIcon;
    };

    static void Describe(Type<UIProgress>& type);

    /// `progress` points are complete. `icons` may be empty.
    void Initialize(int progress, int totalPoints, const std::vector<Ref<Sprite>>& icons);
    void ProgressToNext(bool withSlider);
    void MoveProgress(float value);
    void Reset();

    float CurrentProgress() const;

private:
    void MarkComplete(const ProgressPoint& point) const;
    void MarkCurrent(int index, float fadeTo, float fadeSeconds, float slotScale);
    void SwapIcon(Ref<UiImage> icon) const;
    void ShowPercentage() const;

    std::vector<ProgressPoint> points;
    Ref<Sprite> currentSprite;
    Ref<Sprite> completeSprite;
    Ref<Sprite> completeIcon;
    float completeScale = 1;
    bool currentPointFadeAnimation = true;
    Ref<Slider> progressSlider;
    Ref<TextLabel> progressText;

    std::optional<int> currentPoint;
    int currentProgress = 0;
    int maxPoints = 0;
    tween::Tween _pendingMark;
};

} // namespace Nerith::Core

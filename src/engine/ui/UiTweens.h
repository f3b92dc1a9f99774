#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

/// Tweens of widgets. The target of each is the component that it is given, not that one's node:
/// `tween::Kill(rect)` ends an `AnchoredMove`, and `tween::Kill(node)` a `Scale`.
namespace engine::tween {

Tween Fade(Ref<FadeGroup> group, float to, float duration);
Tween Fade(Ref<Graphic> graphic, float to, float duration);
Tween Tint(Ref<Graphic> graphic, Color to, float duration);
Tween Fill(Ref<UiImage> image, float to, float duration);
Tween SliderValue(Ref<Slider> slider, float to, float duration);

Tween AnchoredMove(Ref<RectTransform> rect, Vector2 to, float duration);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float duration);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float duration);
Tween SizeDelta(Ref<RectTransform> rect, Vector2 to, float duration);

} // namespace engine::tween

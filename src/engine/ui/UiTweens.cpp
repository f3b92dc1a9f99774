/*
 * Builds each tween from a getter and a setter handed to Property: plain fields are read and
 * written in place, other values through their owner's methods.
 */
#include "engine/ui/UiTweens.h"

namespace engine::tween {
namespace {

/// Tweens a value that lies within `owner`. A tween never outlives its target.
template <class T>
Tween Member(Ref<Object> owner, T& member, T to, float duration) {
    // Capturing the reference by reference binds to the field itself, so the lambdas stay valid
    // after this returns, for as long as the owner lives.
    return Property<T>(
        owner, [&member] { return member; }, [&member](T value) { member = value; }, to, duration);
}

Tween AnchoredAxis(RectTransform* rect, int axisIndex, float to, float duration) {
    const auto get = [=] { return rect->AnchoredPosition()[axisIndex]; };
    const auto set = [=](float value) {
        // The position is read afresh at each step and only one axis replaced, so tweens of X and
        // Y can run side by side: from (3, 5), setting axis 0 to 8 gives (8, 5).
        Vector2 position = rect->AnchoredPosition();
        position[axisIndex] = value;
        rect->SetAnchoredPosition(position);
    };
    return Property<float>(rect, get, set, to, duration);
}

} // namespace

Tween Fade(Ref<FadeGroup> group, float to, float duration) {
    return Member(group, group->alpha, to, duration);
}

Tween Fade(Ref<Graphic> graphic, float to, float duration) {
    return Member(graphic, graphic->color.a, to, duration);
}

Tween Tint(Ref<Graphic> graphic, Color to, float duration) {
    // This writes the whole colour, alpha included, so a Fade of the same graphic at the same time
    // would contend with it.
    return Member(graphic, graphic->color, to, duration);
}

Tween Fill(Ref<UiImage> image, float to, float duration) {
    return Member(image, image->fillAmount, to, duration);
}

Tween SliderValue(Ref<Slider> slider, float to, float duration) {
    return Property<float>(
        slider, [slider] { return slider->GetValue(); },
        [slider](float value) { slider->SetValue(value); }, to, duration);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vector2 to, float duration) {
    return Property<Vector2>(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, to, duration);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float duration) {
    return AnchoredAxis(&*rect, 0, to, duration);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float duration) {
    return AnchoredAxis(&*rect, 1, to, duration);
}

Tween SizeDelta(Ref<RectTransform> rect, Vector2 to, float duration) {
    return Property<Vector2>(
        rect, [rect] { return rect->SizeDelta(); },
        [rect](Vector2 size) { rect->SetSizeDelta(size); }, to, duration);
}

} // namespace engine::tween

/*
 * Turns a pointer position into a value between two limits, and that value into anchors or a fill
 * amount. A press or a drag goes through `FollowPointer` and `SetNormalizedValue` to `SetValue`,
 * which stores the value, shows it and then raises the event. Enabling shows the stored value and
 * raises nothing.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiPoints.h"

namespace engine {

SKERRY_REGISTER(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::_value);
    DescribeControl(type);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("vertical", &Slider::_vertical);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

Slider::Slider() {
    pressedScale = 1;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: on a whole-number slider at 2, a request
    // for 2.4 rounds back to 2 and raises nothing.
    if (_value != before) {
        onValueChanged(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN compares false with both limits, so it is swapped for the minimum before the clamp.
    const float number = std::isnan(value) ? _min : Clamp(value, _min, _max);
    _value = _wholeNumbers ? static_cast<float>(RoundToInt(number)) : number;
    ShowValue();
}

float Slider::NormalizedValue() const {
    return InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(_min, _max, share));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Holds the old value to the new limits: 8 becomes 5 when the range shrinks to 0 to 5, and
    // that raises the event. A value that still fits raises nothing, but its handle moves, as its
    // share has changed.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (CanBeUsed()) {
        PlaySound();
        FollowPointer(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (CanBeUsed()) {
        FollowPointer(event);
    }
}

void Slider::OnEnable() {
    ShowValue();
}

void Slider::FollowPointer(const PointerEvent& event) {
    // The track is the moving part's parent, since anchors are shares of the parent's rectangle
    // and the part itself shifts with the value.
    const Ref<RectTransform> moving = _handle ? _handle : _fill;
    const Ref<RectTransform> track =
        moving && moving->ParentRect() ? moving->ParentRect() : GetRect();

    if (const std::optional<Vector2> point = UiPoints::ScreenToLocal(*track, event.position)) {
        const int along = _vertical ? 1 : 0;
        const Rect rect = track->LocalRect();
        // On a track from -100 to 100, a pointer at 50 gives a share of 0.75, which is 7.5 between
        // 0 and 10.
        SetNormalizedValue(InverseLerp(rect.Min()[along], rect.Max()[along], (*point)[along]));
    }
}

void Slider::ShowValue() {
    const int along = _vertical ? 1 : 0;
    const float share = NormalizedValue();

    const Ref<UiImage> image = _fill ? _fill->Find<UiImage>() : nullptr;
    if (image && image->fill != FillMethod::None) {
        image->fillAmount = share;
    } else if (_fill) {
        Anchors anchors = Anchors::Fill();
        anchors.max[along] = share;
        _fill->SetAnchors(anchors);
    }

    if (_handle) {
        // Both anchors meet at the share, so the handle travels without being stretched along the
        // track. Its anchors across the track stay as they were.
        Anchors anchors = _handle->GetAnchors();
        anchors.min[along] = share;
        anchors.max[along] = share;
        _handle->SetAnchors(anchors);
    }
}

} // namespace engine

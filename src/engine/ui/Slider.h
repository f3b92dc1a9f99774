#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value between two limits, shown by a fill and a handle that span their parents' rectangles.
/// One that is not interactable is a progress bar, and lets touches through.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider();

    float GetValue() const { return _value; }

    /// Held to the limits. The fill and the handle move at once, and a change raises the event.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    Ref<RectTransform> FillRect() const { return _fill; }
    Ref<RectTransform> HandleRect() const { return _handle; }

    bool TakesHits() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void OnEnable() override;

    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    Ref<RectTransform> _fill; ///< If it has a filled image, that is filled rather than resized.
    Ref<RectTransform> _handle;
};

} // namespace engine

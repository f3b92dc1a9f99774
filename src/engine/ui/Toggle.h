#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

/// A switch that a tap turns over.
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }

    /// Raises `onValueChanged` if that is a change, just as a tap does.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void OnEnable() override;

    void Change(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void Announce(bool notify);
    void ShowState(bool animate);

    bool _isOn = false;
    Ref<ToggleGroup> _group;

    /// All optional: what is active in each state, and a knob that slides from side to side.
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
    Ref<RectTransform> _knob;
    float _knobTravel = 0; ///< Its anchored x when on; the negative when off.
};

} // namespace engine

/*
 * Holds an on or off state and shows it by two nodes and a sliding knob. Taps and setters meet in
 * `Change`, which stores the state, switches off the others in the group and then announces it, so
 * listeners hear of the toggles that went off before the one that came on. `Announce` shows the
 * state before it raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

constexpr float knobSeconds = 0.15f;

} // namespace

SKERRY_REGISTER(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn);
    DescribeControl(type);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Field("group", &Toggle::_group);
    type.Field("whenOn", &Toggle::_whenOn);
    type.Field("whenOff", &Toggle::_whenOff);
    type.Field("knob", &Toggle::_knob);
    type.Field("knobTravel", &Toggle::_knobTravel);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Change(on, false);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) {
        // Also runs when the group stays the same: the toggle then leaves and joins again, at the
        // end of the list.
        std::erase(_group->_toggles, this);
    }
    _group = group;
    if (_group) {
        _group->Join(this);
        SwitchOthersOff(true);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanBeUsed()) {
        PlaySound();
        SetOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    // A group read from a field does not list this toggle yet, so setting it again is what joins
    // it.
    SetGroup(_group);
    ShowState(false);
}

void Toggle::Change(bool on, bool notify) {
    // Holds only while the toggle is active and enabled. `SwitchOthersOff` writes `_isOn` directly
    // and so gets past this test.
    const bool mustStayOn = _group && !_group->allowSwitchOff && IsActiveAndEnabled();
    if (on == _isOn || (!on && mustStayOn)) {
        return;
    }

    // Has to come before `SwitchOthersOff`, which does nothing unless this toggle is on.
    _isOn = on;
    if (_group) {
        // A toggle changed before it was enabled may not be listed yet.
        _group->Join(this);
        SwitchOthersOff(notify);
    }
    Announce(notify);
}

void Toggle::SwitchOthersOff(bool notify) {
    // A listener may change the group.
    const std::vector<Ref<Toggle>> toggles = _group->_toggles;
    for (const Ref<Toggle>& other : toggles) {
        // `_isOn` is read again for each toggle, because a listener may have switched this one off
        // in the meantime; the rest are then left alone.
        if (_isOn && other && other != this && other->_isOn) {
            other->_isOn = false;
            other->Announce(notify);
        }
    }
}

void Toggle::Announce(bool notify) {
    ShowState(IsActiveAndEnabled());
    if (notify) {
        onValueChanged(_isOn);
    }
}

void Toggle::ShowState(bool animate) {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
    if (!_knob) {
        return;
    }

    const float x = _isOn ? _knobTravel : -_knobTravel;
    // Ends a slide still under way, which would otherwise go on moving the knob towards the old
    // side.
    tween::Kill(_knob);
    if (animate) {
        tween::AnchoredMoveX(_knob, x, knobSeconds).SetEase(tween::Ease::OutBack).SetRealTime();
    } else {
        _knob->SetAnchoredPosition({x, _knob->AnchoredPosition().y});
    }
}

} // namespace engine

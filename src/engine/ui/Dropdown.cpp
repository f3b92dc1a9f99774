/*
 * Keeps a chosen index into a list of texts and shows the chosen one as the caption. A click
 * builds one button for each option from an inactive template row and then shows the list; closing
 * hides the list and destroys those buttons, so rows exist only for the current opening. Whatever
 * changes the value clamps it to the options and refreshes the caption, but only SetValue raises
 * the event.
 */
#include "engine/ui/Dropdown.h"

namespace engine {

SKERRY_REGISTER(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Field("options", &Dropdown::_options);
    DescribeControl(type);
    type.Field("value", &Dropdown::_value);
    type.Field("caption", &Dropdown::_caption).Required();
    type.Field("list", &Dropdown::_list).Required();
    type.Field("row", &Dropdown::_row).Required();
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.Operation("SetValue", &Dropdown::SetValue);
    type.Operation("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options, std::vector<Ref<Sprite>> icons) {
    // Open rows hold indexes into the old options, so they go before the options are replaced.
    Close();
    _options = std::move(options);
    _icons = std::move(icons);
    // With value 4 and two new options this gives 1. The event is not raised, even when the index
    // moves.
    _value = Clamp(_value, 0, LastIndex());
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    const int chosen = Clamp(index, 0, LastIndex());
    if (chosen != _value) {
        _value = chosen;
        ShowCaption();
        onValueChanged(_value);
    }
}

void Dropdown::Open() {
    if (IsOpen()) {
        return;
    }
    for (int index = 0; index < std::ssize(_options); ++index) {
        AddRow(index);
    }
    _list->SetActive(true);
}

void Dropdown::Close() {
    _list->SetActive(false);
    // The exchange leaves _rows empty before the first node is destroyed.
    for (const Ref<Button>& row : std::exchange(_rows, {})) {
        DestroyNow(Ref(row->GetNode()));
    }
}

bool Dropdown::IsOpen() const {
    return _list->IsActiveSelf();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (CanBeUsed()) {
        PlaySound();
        Open();
    }
}

void Dropdown::OnEnable() {
    ShowCaption();
}

void Dropdown::AddRow(int index) {
    const Ref<Button> row = Instantiate(_row, _row->GetNode()->Parent());
    row->GetNode()->SetName(_options[index]);
    row->GetNode()->SetActive(true);
    row->FindInChildren<TextLabel>()->SetText(_options[index]);
    // The icon node is optional in the template, and is hidden for an option that has no icon.
    if (const Ref<Node> icon = row->GetNode()->FindChild("Icon")) {
        icon->Find<UiImage>()->sprite = IconOf(index);
        icon->SetActive(static_cast<bool>(IconOf(index)));
    }
    row->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    _rows.push_back(row);
}

void Dropdown::ShowCaption() {
    // The value can come straight from content without passing SetValue, so it is clamped again
    // here.
    _caption->SetText(_options.empty() ? "" : _options[Clamp(_value, 0, LastIndex())]);
}

Ref<Sprite> Dropdown::IconOf(int index) const {
    return index >= 0 && index < std::ssize(_icons) ? _icons[index] : nullptr;
}

int Dropdown::LastIndex() const {
    // Never below 0, so that the clamps keep a valid range when there are no options.
    return std::max(static_cast<int>(_options.size()) - 1, 0);
}

} // namespace engine

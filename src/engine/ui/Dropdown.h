#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

#include <string>
#include <vector>

namespace engine {

/// A choice of one text among several, from a list that a tap opens. See the template ui/dropdown.
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    /// Each option may have an icon, shown beside its text where the template has an "Icon".
    void SetOptions(std::vector<std::string> options, std::vector<Ref<Sprite>> icons = {});

    /// The index of the chosen option.
    int GetValue() const { return _value; }

    /// Held to the options there are. A change raises the event.
    void SetValue(int index);

    void Open();
    void Close();
    bool IsOpen() const;

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

private:
    void OnEnable() override;

    void AddRow(int index);
    void ShowCaption();
    int LastIndex() const;
    Ref<Sprite> IconOf(int index) const;

    std::vector<std::string> _options;
    std::vector<Ref<Sprite>> _icons;
    int _value = 0;
    Ref<TextLabel> _caption;
    Ref<Node> _list;  ///< Active while open.
    Ref<Button> _row; ///< Inactive; copied beside itself for each option.
    std::vector<Ref<Button>> _rows;
};

} // namespace engine

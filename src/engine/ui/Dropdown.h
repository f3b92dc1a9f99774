#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <string>
#include <vector>

namespace engine {

/// A choice of one text among several, from a list that a tap opens. See the template ui/dropdown.
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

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

    std::vector<std::string> _options;
    int _value = 0;
    Ref<TextLabel> _caption;
    Ref<Node> _list;  ///< Active while open.
    Ref<Button> _row; ///< Inactive; copied beside itself for each option.
    std::vector<Ref<Button>> _rows;
};

} // namespace engine

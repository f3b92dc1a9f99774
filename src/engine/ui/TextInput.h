#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/TextLabel.h"

#include <string>
#include <string_view>

namespace engine {

/// A line that the player types into, from a tap on it until Return, Escape or a touch elsewhere.
class TextInput final : public Control {
public:
    static void Describe(Type<TextInput>& type);

    TextInput();

    const std::string& Text() const { return _text; }

    /// Cut to the limit. A change raises `onValueChanged`.
    void SetText(std::string_view text);

    void Focus();
    void Unfocus();
    bool IsFocused() const { return _isFocused; }

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    int characterLimit = 0; ///< 0 for none.

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsDismissed() const;
    void ShowText();

    std::string _text;
    Ref<TextLabel> _label;
    Ref<Node> _placeholder; ///< Active while there is no text.
    bool _isFocused = false;
};

} // namespace engine

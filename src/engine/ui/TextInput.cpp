/*
 * Edits a line of text while it has the focus. A click focuses it; each frame then passes what was
 * typed through `ApplyTyping` to `SetText`, until a dismissal calls `Unfocus`, which raises
 * `onEndEdit`. The label, caret and placeholder follow the text and the focus flag through
 * `ShowText`.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Unicode.h"
#include "engine/input/Input.h"
#include "engine/input/TextEditing.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

SKERRY_REGISTER(TextInput);

void TextInput::Describe(Type<TextInput>& type) {
    type.Field("text", &TextInput::_text);
    DescribeControl(type);
    type.Field("label", &TextInput::_label).Required();
    type.Field("placeholder", &TextInput::_placeholder);
    type.Field("characterLimit", &TextInput::characterLimit);
    type.Field("onValueChanged", &TextInput::onValueChanged);
    type.Field("onEndEdit", &TextInput::onEndEdit);
}

TextInput::TextInput() {
    pressedScale = 1;
}

void TextInput::SetText(std::string_view text) {
    std::u32string characters = text::DecodeUtf8(text);
    // The limit counts code points, not bytes, and the cut cannot split a UTF-8 sequence: at a
    // limit of 4, "naïve" becomes "naïv".
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) {
        characters.resize(characterLimit);
    }

    const std::string kept = text::EncodeUtf8(characters);
    if (kept != _text) {
        _text = kept;
        ShowText();
        // Passes the local copy, so a listener that sets the text again does not alter what later
        // listeners receive.
        onValueChanged(kept);
    }
}

void TextInput::Focus() {
    _isFocused = true;
    ShowText();
}

void TextInput::Unfocus() {
    // The flag is cleared before the event, so a second call, or one from a listener, does
    // nothing.
    if (std::exchange(_isFocused, false)) {
        ShowText();
        // A copy, because a listener may well clear the text while the event is being raised.
        onEndEdit(std::string(_text));
    }
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (CanBeUsed()) {
        PlaySound();
        Focus();
    }
}

void TextInput::OnEnable() {
    ShowText();
}

void TextInput::OnFrame() {
    if (!_isFocused) {
        return;
    }
    // Tested before typing, so text typed in the frame of the dismissal is not added.
    if (IsDismissed()) {
        Unfocus();
    } else if (Input::WasKeyPressed(Key::Backspace) || !Input::TypedText().empty()) {
        SetText(ApplyTyping(_text));
    }
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // Ends the focus without `onEndEdit`. The caret is brought up to date by `OnEnable`.
    _isFocused = false;
}

bool TextInput::IsDismissed() const {
    const bool touchedElsewhere =
        Input::WasPointerPressed() && UiRaycast::TapReceiver(Input::PointerPosition()) != GetNode();
    return touchedElsewhere || Input::WasKeyPressed(Key::Return) ||
           Input::WasKeyPressed(Key::Escape) || !CanBeUsed();
}

void TextInput::ShowText() {
    _label->richText = false;
    _label->showsCaret = _isFocused;
    _label->SetText(_text);
    if (_placeholder) {
        // The focus hides it too, even while the text is still empty.
        _placeholder->SetActive(_text.empty() && !_isFocused);
    }
}

} // namespace engine

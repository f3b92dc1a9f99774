/*
 * Applies one frame's Backspace and typed text to the end of a string.
 */
#include "engine/input/TextEditing.h"

#include "engine/base/Unicode.h"
#include "engine/input/Input.h"

namespace engine {

std::string ApplyTyping(std::string text) {
    if (Input::WasKeyPressed(Key::Backspace) && !text.empty()) {
        // Decoding first removes a whole code point, not one byte of several.
        std::u32string characters = text::DecodeUtf8(text);
        characters.pop_back();
        text = text::EncodeUtf8(characters);
    }

    text += Input::TypedText();
    return text;
}

} // namespace engine

#pragma once

#include <string>

namespace engine {

/// `text` after this frame's typing at its end: Backspace first, then the characters.
std::string ApplyTyping(std::string text);

} // namespace engine

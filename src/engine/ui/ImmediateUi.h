#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// Text over everything else, for debugging tools. Each call shows something for the current frame
/// only, so make it from a frame step. Areas are in pixels from the *top* left of the screen.
class ImmediateUi {
public:
    static void Label(Rect area, std::string_view text);

    /// Shows `text` in a box, and returns it with what was typed there since a tap on the box.
    static std::string TextArea(Rect area, std::string text);
};

} // namespace engine

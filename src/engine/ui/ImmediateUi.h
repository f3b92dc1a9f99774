#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// How the letters of an immediate label look.
struct ImmediateLabelStyle {
    float size = 16; ///< In pixels.
    bool bold = false;
    Color color = Color::white;
};

/// Text over everything else, for debugging tools. Each call shows something for the current frame
/// only, so make it from a frame step. Areas are in pixels from the *top* left of the screen.
class ImmediateUi {
public:
    static void Label(Rect area, std::string_view text, ImmediateLabelStyle style = {});

    /// Shows `text` in a box, and returns it with what was typed there since a tap on the box.
    static std::string TextArea(Rect area, std::string text);
};

} // namespace engine

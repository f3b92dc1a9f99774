#pragma once

#include "engine/graphics/device/Program.h"

#include <string>

namespace engine {

/// The text of a program, put together from the files in content/shaders.
struct ShaderSource {
    static ShaderSource For(ProgramChoice choice);

    std::string vertex;
    std::string fragment;
};

} // namespace engine

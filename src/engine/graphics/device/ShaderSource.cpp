/*
 * Builds GLSL text from a table row for the program's kind, the optional defines and the shared
 * files. The defines come before the text of every file, so each can test them.
 */
#include "engine/graphics/device/ShaderSource.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

struct ShaderFiles {
    std::string_view vertex;
    std::string_view fragment;
    std::string_view define;
};

/// By `ProgramChoice::Kind`.
constexpr std::array<ShaderFiles, 9> shaderFiles{{
    {"mesh.vert", "surface.frag", "LIT"},
    {"mesh.vert", "surface.frag", "UNLIT"},
    {"mesh.vert", "water.frag", "WATER"},
    {"mesh.vert", "projector.frag", "PROJECTOR"},
    {"mesh.vert", "caster.frag", "CASTER"},
    {"mesh.vert", "surface.frag", "OUTLINE"},
    {"mesh.vert", "surface.frag", "SILHOUETTE"},
    {"flat.vert", "flat.frag", "FLAT"},
    {"copy.vert", "copy.frag", "COPY"},
}};

// Restarts the line count, so that line numbers in the driver's log match those in the file.
std::string ReadShader(std::string_view name) {
    return "#line 1\n" + Content::ReadText(fmt::format("shaders/{}", name));
}

} // namespace

ShaderSource ShaderSource::For(ProgramChoice choice) {
    // `Water` is 2 and takes the third row: mesh.vert and water.frag, with WATER defined. A kind
    // beyond the table makes `at` throw.
    const ShaderFiles& files = shaderFiles.at(static_cast<std::size_t>(choice.kind));
    // GLSL wants `#version` ahead of everything else, so it opens the head.
    const std::string head =
        fmt::format("#version 300 es\n#define {}\n#define MAX_BONES {}\n{}{}{}", files.define,
                    MeshStyle::maxBones, choice.isSkinned ? "#define SKINNED\n" : "",
                    choice.isTextured ? "#define TEXTURED\n" : "", ReadShader("view.glsl"));
    return {head + ReadShader(files.vertex),
            head + ReadShader("pixel.glsl") + ReadShader(files.fragment)};
}

} // namespace engine

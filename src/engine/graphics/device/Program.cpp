/*
 * Compiles and links a vertex and a fragment shader, and throws with the driver's log if either
 * step fails. Uniforms are then set by name, through locations that are looked up once and kept.
 */
#include "engine/graphics/device/Program.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/Bindings.h"
#include "engine/graphics/device/ShaderSource.h"

namespace engine {
namespace {

// The log is cut to fit 512 characters with its terminator, and newlines become spaces so that the
// message stays on one line.
[[noreturn]] void ThrowRefusal(GLuint name, auto getLog) {
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw GraphicsError(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

} // namespace

Program::Program(ProgramChoice choice) : _name(glCreateProgram()) {
    const ShaderSource source = ShaderSource::For(choice);
    Attach(GL_VERTEX_SHADER, source.vertex);
    Attach(GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        ThrowRefusal(_name, glGetProgramInfoLog);
    }

    // Uniforms go to the program in use and stay with it, so the texture units are set just this
    // once.
    Use();
    glUniform1i(Locate("mainTexture"), static_cast<GLint>(TextureUnit::Main));
    glUniform1i(Locate("secondTexture"), static_cast<GLint>(TextureUnit::Second));
    glUniform1i(Locate("thirdTexture"), static_cast<GLint>(TextureUnit::Third));
    glUniform1i(Locate("shadowMap"), static_cast<GLint>(TextureUnit::Shadow));
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vector4 value) {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

// `values` must not be empty, since its first element is taken. The colours are read as one run of
// floats, four to each.
void Program::Set(const char* uniform, std::span<const Color> values) {
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().r);
}

// A `glm::mat3x4` is three columns of four floats, the layout that this call reads without
// transposing. Here too, `values` must not be empty.
void Program::Set(const char* uniform, std::span<const glm::mat3x4> values) {
    glUniformMatrix3x4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                         &values.front()[0].x);
}

void Program::Attach(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // Checked for each shader, so that the log tells of the faulty stage and not just of a failed
    // link.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        ThrowRefusal(shader, glGetShaderInfoLog);
    }

    // It lives on for as long as the program does.
    glAttachShader(_name, shader);
    glDeleteShader(shader);
}

GLint Program::Locate(const char* uniform) {
    // The -1 of a missing uniform is kept too, so the driver is asked once for each name.
    if (const GLint* known = _locations.Find(uniform)) {
        return *known;
    }
    return _locations[uniform] = glGetUniformLocation(_name, uniform);
}

} // namespace engine

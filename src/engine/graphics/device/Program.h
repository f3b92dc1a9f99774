#pragma once

#include "engine/base/Color.h"
#include "engine/base/Table.h"

#include <GLES3/gl3.h>

#include <compare>
#include <span>

namespace engine {

/// Which pair of shaders, and which of their optional parts.
struct ProgramChoice {
    enum class Kind { Lit, Unlit, Water, Projector, Caster, Outline, Silhouette, Flat, Copy };

    Kind kind = Kind::Lit;
    bool isSkinned = false;
    bool isTextured = false;

    auto operator<=>(const ProgramChoice&) const = default;
};

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Throws `GraphicsError` when the driver refuses it.
    explicit Program(ProgramChoice choice);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Comes before any `Set`.
    void Use() const { glUseProgram(_name); }

    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, std::span<const Color> values);
    void Set(const char* uniform, std::span<const glm::mat3x4> values);

private:
    void Attach(GLenum stage, const std::string& source);
    GLint Locate(const char* uniform);

    GLuint _name = 0;
    Table<GLint> _locations;
};

} // namespace engine

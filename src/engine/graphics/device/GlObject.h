/*
 * Ties the name of an OpenGL object to the lifetime of a C++ object, so the context must be
 * current both when one is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Owns the name of one OpenGL object, from its construction on.
template <auto generate, auto release>
class GlObject {
public:
    GlObject() { generate(1, &_name); }
    // Leaves `other` with 0, a name that the glDelete functions ignore.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}

    // The old name passes to `other`, whose destructor releases it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    ~GlObject() { release(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace engine

#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <iterator>

/// The numbers and helpers by which data reaches the shaders.
namespace engine {

/// The vertex shaders' `location`s.
enum class Attribute : GLuint {
    Position,
    Normal,
    Color,
    Uv,
    Lighting, ///< A flat triangle has its clip coordinates here.
    Bones,
    Weights,
    InstanceRow0,
    InstanceRow1,
    InstanceRow2,
    InstanceColor,
    InstanceSettings,
};

enum class TextureUnit : GLint { Main, Second, Third, Shadow };

/// Feeds an attribute from the bound array buffer. Bytes arrive as 0 to 1.
inline void FeedAttribute(Attribute attribute, GLint count, GLenum type, std::size_t stride,
                          std::size_t offset, bool perInstance = false) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

template <class List>
void FillBuffer(GLenum target, GLuint buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::ssize(items) * sizeof(items[0]), std::data(items), usage);
}

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Of the texture that was bound last.
inline void SetSampling(GLint shrinking, GLint growing, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace engine

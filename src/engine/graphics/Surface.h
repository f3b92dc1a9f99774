#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

enum class Shader {
    Lit,      ///< Vertex colours under the sun.
    Unlit,    ///< Vertex colours as they are.
    Water,    ///< The sea.
    Projector ///< Draws a mesh at its texture coordinates, with a decal projected onto it.
};

enum class Blend { Opaque, Alpha, Additive, Subtractive };

/// A material as the device needs it, with its named properties looked up.
struct Surface {
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool isDoubleSided = false;
    bool testsDepth = true;
    bool skipsBackFaces = false; ///< For a projector.
    Color color;
    Vector3 emission;
    float dissolve = 0;
    Ref<Texture> texture;
    Vector4 textureTransform{1, 1, 0, 0}; ///< Scale, then offset.
    Ref<Texture> alphaMask;
    Ref<Texture> decalMap;

    bool operator==(const Surface&) const = default;
};

} // namespace engine

#pragma once

#include "engine/graphics/Texture.h"

#include <array>

namespace engine {

enum class Shader {
    Lit,      ///< Vertex colours under the sun.
    Unlit,    ///< Vertex colours as they are.
    Water,    ///< The sea.
    Projector ///< Draws a mesh at its texture coordinates, with a decal projected onto it.
};

enum class Blend { Opaque, Alpha, Additive, Subtractive };

/// The values of the water shader. Distances are world units from the nearest beach.
struct WaterLook {
    static constexpr int bandCount = 5;

    /// From the beach out to the open sea.
    std::array<Color, bandCount> bands{{{0.561f, 0.941f, 0.871f},
                                        {0.306f, 0.867f, 0.863f},
                                        {0.153f, 0.745f, 0.894f},
                                        {0.118f, 0.635f, 0.902f},
                                        {0.110f, 0.549f, 0.878f}}};
    float deepDistance = 3.4f; ///< Where the fourth band is reached.
    float farDistance = 6.6f;  ///< Where the last one is.
    float bandWobble = 0.018f; ///< A tenth of the part by which the bands wander.
    float shoreAlpha = 1;

    Color foamColor;
    float foamWidth = 0.16f;
    float waveHeight = 0.06f; ///< How far the foam laps.

    Vector2 netTiling{0.8f, 0.8f}; ///< Cells of the light net to a unit.
    Vector2 warpTiling{2.1f, 2.1f};
    Vector2 drift{0.08f, 0.05f}; ///< Units a second.
    Ref<Texture> netTexture;     ///< Takes the place of the light net.
    Ref<Texture> warpTexture;    ///< Takes the place of the wobble that warps it.

    bool operator==(const WaterLook&) const = default;
};

/// A material as the device needs it, with its named properties looked up.
struct Surface {
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool isDoubleSided = false;
    bool testsDepth = true;
    bool skipsBackFaces = false; ///< For a projector.
    Color color;
    Vector3 emission;
    Ref<Texture> texture;
    Vector4 textureTransform{1, 1, 0, 0}; ///< Scale, then offset.
    Ref<Texture> alphaMask;
    Ref<Texture> decalMap;
    WaterLook water;
    std::optional<Rect> scissor; ///< In the view's pixels. Nothing is drawn outside it.

    bool operator==(const Surface&) const = default;
};

} // namespace engine

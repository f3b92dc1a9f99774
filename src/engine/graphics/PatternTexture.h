#pragma once

#include "engine/base/Gradient.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A texture worked out from a pattern and a run of colours: a belt's stripes, a dashed line, a
/// soft spot. `{type: PatternTexture, pattern: Radial, colors: [[0, white], [1, [white, 0]]]}`
class PatternTexture final : public Texture {
public:
    /// What the colours run along: u, v, the way out from the middle, or u bent into an arrow head.
    enum class Pattern { AlongU, AlongV, Radial, Chevron };

    static void Describe(Type<PatternTexture>& type);

private:
    void OnEnable() override;

    Pattern _pattern = Pattern::AlongU;
    Gradient _colors;
    int _side = 64;
};

} // namespace engine

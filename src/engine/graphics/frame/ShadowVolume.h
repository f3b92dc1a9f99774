#pragma once

#include "engine/graphics/Sun.h"
#include "engine/graphics/View.h"

namespace engine {

/// The box that the sun's shadow map covers, and how finely.
struct ShadowVolume {
    static constexpr float depth = 160;

    /// Around the point of the ground that the view looks at, wide enough for all that it sees.
    static ShadowVolume For(const View& view, const Lighting& lighting);
    static ShadowVolume Around(Vector3 center, const Lighting& lighting);

    /// Whether something in this box can throw a shadow into what `seen` holds.
    bool Reaches(const Bounds& caster, const Frustum& seen) const;

    float TexelSize() const { return span / static_cast<float>(resolution); }

    View fromSun;
    Vector3 toSun;
    float floor = 0; ///< The height below which no shadow is looked for.
    float span = 0;
    int resolution = 0;
    float softness = 0;
};

} // namespace engine

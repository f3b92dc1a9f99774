#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The light that everything is drawn in. Flat sunlit ground shows its own colour when `sunColor`
/// and `skyColor` add up to white.
struct Lighting {
    Vector3 toSun{0.45f, 0.75f, 0.48f}; ///< Of any length.
    Color sunColor{0.45f, 0.30f, 0.10f};
    Color skyColor{0.55f, 0.70f, 0.90f};
    Color groundColor{0.84f, 0.74f, 0.78f};

    /// The side of the square that has shadows, around the point that the camera looks at. It
    /// grows by itself for a wider view.
    float shadowSpan = 38;
    int shadowResolution = 2048;
    float shadowSoftness = 1.5f; ///< Texels between the taps.
};

/// Gives a scene a light of its own. Without one, the defaults of `Lighting` hold.
class Sun final : public Component {
public:
    static void Describe(Type<Sun>& type);

    /// That of the sun that was enabled last.
    static Lighting Current();

    Lighting lighting;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Texture.h"

namespace effects {

/// An example for `DecalsManager`: paints a decal upwards from wherever the player taps.
class DecalShooter final : public Component {
public:
    static void Describe(Type<DecalShooter>& type);

    Ref<Texture> decal;
    LayerMask hitMask;
    Color color;
    float size = 0; ///< Half the decal's width.

private:
    void OnFrame() override;
};

} // namespace effects

#pragma once

#include "effects/Prelude.h"

namespace effects {

/// A dent that is there from the start, in the planes round its node.
class DeformZone final : public Component {
public:
    static void Describe(Type<DeformZone>& type);

private:
    void OnFirstFrame() override;

    void DeformCurrentZone();

    float deformRadius = 0;
    float deformStrenght = 0;
    LayerMask inputLayerMask;
};

} // namespace effects

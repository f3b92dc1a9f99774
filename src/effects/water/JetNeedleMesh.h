#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Mesh.h"

namespace effects {

/// One link of a `WaterStream`: a long drop, made wide enough to show when the stream draws it as
/// thin as it does.
class JetNeedleMesh final : public Mesh {
public:
    static void Describe(Type<JetNeedleMesh>& type);

private:
    void OnEnable() override;

    float _width = 0.3f; ///< Of the jet, in world units.
};

} // namespace effects

#pragma once

#include "effects/Prelude.h"

namespace effects {

/// Digs every `PlaneDeformer` that the player drags a finger over.
class DeformManager final : public Component {
public:
    static void Describe(Type<DeformManager>& type);

    /// Digs round a point of the world.
    void OnHit(Vector3 point);

    inline static Ref<DeformManager> instance;

    Event<> onDeform; ///< Before each plane is dug.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void HoldAtPosition();

    float deformRadius = 0;
    float deformStrenght = 0;
    LayerMask inputLayerMask;
    Vector2 lastPosition; ///< Of the pointer, at the last hit.
};

} // namespace effects

/*
 * Digs once, on the first frame, in the planes whose colliders lie within the radius of the node.
 */
#include "effects/digging/DeformZone.h"

#include "effects/digging/PlaneDeformer.h"

namespace effects {

SKERRY_REGISTER(DeformZone);

void DeformZone::Describe(Type<DeformZone>& type) {
    type.Field("deformRadius", &DeformZone::deformRadius);
    type.Field("deformStrenght", &DeformZone::deformStrenght);
    type.Field("inputLayerMask", &DeformZone::inputLayerMask);
}

void DeformZone::OnFirstFrame() {
    DeformCurrentZone();
}

void DeformZone::DeformCurrentZone() {
    for (const Ref<PlaneDeformer>& plane :
         PlaneDeformer::Around(Position(), deformRadius, inputLayerMask)) {
        // Vertices are chosen by full distance, so the height has to be the plane's: a node at (4,
        // 0.5, 1) digs a plane at height 0 round (4, 0, 1).
        const Vector3 onPlane = Horizontal(Position()) + axis::up * plane->Position().y;
        plane->Deform(onPlane, DeformFiller::Template(), deformRadius, deformStrenght);
    }
}

} // namespace effects

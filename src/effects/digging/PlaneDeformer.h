#pragma once

#include "effects/Prelude.h"
#include "effects/digging/DeformFiller.h"
#include "engine/graphics/MeshRenderer.h"

namespace effects {

/// Ground that can be dug. Each dent gets a wall, and walls that meet open into each other.
///
/// The radius and the anchor's direction are used as they are in the mesh's space, so the plane
/// should be neither scaled nor tilted. Its normals stay as they were.
class PlaneDeformer final : public Component {
public:
    static void Describe(Type<PlaneDeformer>& type);

    /// Those whose colliders are within `radius` of the point.
    static std::vector<Ref<PlaneDeformer>> Around(Vector3 point, float radius, LayerMask layers);

    /// Pushes the vertices within `radius` of a point of the world by `strenght`.
    void Deform(Vector3 point, Ref<Node> deformFiller, float radius, float strenght);
    /// Places nothing for a template that is missing or has no `DeformFiller`.
    Ref<DeformFiller> PlaceFiller(Vector3 point, Ref<Node> deformFiller, float radius);

    Ref<MeshRenderer> meshFilter;
    Ref<Collider> planeBounds; ///< Deep enough to hold the walls.

private:
    /// Gives whether any vertex moved.
    bool PushVertices(Vector3 point, float radius, float strenght);
    void OpenWalls(Vector3 point, float radius, Ref<DeformFiller> newFiller);

    Ref<Node> deformAnchor; ///< The dent goes along its forward axis.
};

} // namespace effects

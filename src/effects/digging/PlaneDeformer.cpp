/*
 * Dents a mesh and keeps the walls of its dents open to each other. `Deform` first pushes the
 * vertices, then places a wall if one of them moved, and last hides the pieces that stand between
 * meeting dents. The new wall must exist before that last step, which trims it against the older
 * dents.
 */
#include "effects/digging/PlaneDeformer.h"

#include "engine/physics/Physics.h"
#include "framework/functions/Extensions.h"

namespace effects {
namespace {

constexpr float fillerDrop = 0.15f;
constexpr float wallSearchMargin = 0.05f;

} // namespace

SKERRY_REGISTER(PlaneDeformer);

void PlaneDeformer::Describe(Type<PlaneDeformer>& type) {
    type.Field("meshFilter", &PlaneDeformer::meshFilter).Required();
    type.Field("planeBounds", &PlaneDeformer::planeBounds).Required();
    type.Field("deformAnchor", &PlaneDeformer::deformAnchor).Required();
}

std::vector<Ref<PlaneDeformer>> PlaneDeformer::Around(Vector3 point, float radius,
                                                      LayerMask layers) {
    std::vector<Ref<PlaneDeformer>> planes;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, radius, layers)) {
        if (const Ref<PlaneDeformer> plane = collider->Find<PlaneDeformer>()) {
            planes.push_back(plane);
        }
    }
    return planes;
}

void PlaneDeformer::Deform(Vector3 point, Ref<Node> deformFiller, float radius, float strenght) {
    // With no vertex moved there is no new wall, yet older pieces within the radius are still
    // hidden.
    const bool isDented = PushVertices(point, radius, strenght);
    OpenWalls(point, radius, isDented ? PlaceFiller(point, deformFiller, radius) : nullptr);
}

bool PlaneDeformer::PushVertices(Vector3 point, float radius, float strenght) {
    const Vector3 centre = meshFilter->GetNode()->InverseTransformPoint(point);
    const Vector3 push = deformAnchor->Forward() * strenght;

    bool hasMoved = false;
    for (Vector3& vertex : meshFilter->OwnMesh()->Edit().positions) {
        // Measured to where the vertex is now, so digging at one point comes to an end: with
        // radius 1 and strength 0.6 the centre goes to 0.6, then to 1.2, and stays there.
        if (glm::distance(vertex, centre) < radius) {
            vertex += push;
            hasMoved = true;
        }
    }
    return hasMoved;
}

Ref<DeformFiller> PlaneDeformer::PlaceFiller(Vector3 point, Ref<Node> deformFiller, float radius) {
    // Checked on the template, so that no wall is instantiated without a filler to trim it.
    if (!deformFiller || !deformFiller->FindInChildren<DeformFiller>()) {
        return {};
    }

    const Ref<Node> wall =
        Instantiate(deformFiller, point - axis::up * fillerDrop,
                    LookRotation(deformAnchor->Forward()), meshFilter->GetNode());
    wall->SetLocalScale(radius);

    const Ref<DeformFiller> filler = wall->FindInChildren<DeformFiller>();
    filler->HidePiecesOutside(planeBounds);
    return filler;
}

void PlaneDeformer::OpenWalls(Vector3 point, float radius, Ref<DeformFiller> newFiller) {
    const LayerMask walls = LayerMask::Of({"Ignore Raycast", "Wall"});

    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(point, radius + wallSearchMargin, walls)) {
        // Its own trigger would hide the new wall's pieces.
        if (newFiller && collider == newFiller->fillerBounds) {
            continue;
        }

        const Ref<Node> node = collider->GetNode();
        if (newFiller && node->Tag() == "fillerTrigger") {
            newFiller->HidePiecesInside(collider);
        }

        // Levelled so that depth does not count: a piece 0.9 across and 0.5 down is 1.03 away, yet
        // lies inside a dent of radius 1.
        const Vector3 onPlane = Horizontal(node->Position()) + axis::up * Position().y;
        // New pieces stand at about the radius, where rounding could count them as inside.
        const bool isNewPiece = newFiller && Extensions::In(node, newFiller->fillerSegments);
        if (node->Tag() == "filler" && !isNewPiece && glm::distance(point, onPlane) < radius) {
            node->SetActive(false);
        }
    }
}

} // namespace effects

/*
 * Trims the wall of a dent by testing the positions of its pieces against a collider and
 * deactivating those that fail. `PlaneDeformer` instantiates the template and then calls the two
 * tests; neither turns a piece back on, so their effects add up.
 */
#include "effects/digging/DeformFiller.h"

#include "framework/config/Database.h"
#include "framework/functions/Extensions.h"

namespace effects {

SKERRY_REGISTER(DeformFiller);

void DeformFiller::Describe(Type<DeformFiller>& type) {
    type.Field("fillerBounds", &DeformFiller::fillerBounds);
    type.Field("fillerSegments", &DeformFiller::fillerSegments);
}

Ref<Node> DeformFiller::Template() {
    const Ref<Database> database = Database::GetDatabase();
    const Ref<Node>* found = database ? database->prefabs.Find("deformFiller") : nullptr;
    return found != nullptr ? *found : nullptr;
}

void DeformFiller::HidePiecesOutside(Ref<Collider> area) {
    for (const Ref<Node>& piece : fillerSegments) {
        if (!Extensions::IsInsideCollider(area, piece->Position())) {
            piece->SetActive(false);
        }
    }
}

void DeformFiller::HidePiecesInside(Ref<Collider> volume) {
    for (const Ref<Node>& piece : fillerSegments) {
        // A piece at (2, -0.4, 3) of a filler at height -0.15 is tested at (2, -0.15, 3).
        const Vector3 place = Horizontal(piece->Position()) + axis::up * Position().y;
        if (Extensions::IsInsideCollider(volume, place)) {
            piece->SetActive(false);
        }
    }
}

} // namespace effects

#pragma once

#include "effects/Prelude.h"
#include "engine/physics/Collider.h"

namespace effects {

/// The wall round one dent: pieces tagged "filler" about the forward axis, at a radius of 1, and a
/// volume tagged "fillerTrigger" that keeps the pieces of later walls out of the dent.
class DeformFiller final : public Component {
public:
    static void Describe(Type<DeformFiller>& type);

    /// The database's "deformFiller". Empty when it has none.
    static Ref<Node> Template();

    void HidePiecesOutside(Ref<Collider> area);
    /// Tests each piece at the height of the filler itself.
    void HidePiecesInside(Ref<Collider> volume);

    Ref<Collider> fillerBounds;
    std::vector<Ref<Node>> fillerSegments;
};

} // namespace effects

#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace effects {

/// Dresses a character in the skinned mesh on this node, whose bones bear the same names as the
/// character's.
class Equipmentizer final : public Component {
public:
    static void Describe(Type<Equipmentizer>& type);

    /// A bone that the target lacks is logged, and its slot stays empty from then on.
    void Equip(Ref<SkinnedMeshRenderer> TargetMeshRenderer);

    bool autoEquip = false;
    Ref<SkinnedMeshRenderer> autoTarget;

private:
    void OnFirstFrame() override;
};

} // namespace effects

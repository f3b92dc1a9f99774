#pragma once

#include "game/skins/ISkin.h"

namespace game {

/// On a wearable's preview: fits it to the bones of the character that it is shown on, and hides
/// the body beneath it.
class SkinnedWearPreview final : public Component, public IPreview {
public:
    static void Describe(Type<SkinnedWearPreview>& type);

    void SetWearPreview(const ISkin& skin, Ref<Node> target) override;
};

} // namespace game

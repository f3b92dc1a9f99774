#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and locks everything at and below its node. The three settings are separate, and groups
/// inside groups combine: what has faded to nothing is still hit, unless it blocks no raycasts.
class FadeGroup final : public Component {
public:
    static void Describe(Type<FadeGroup>& type);

    /// Whether every group at and above `node` lets it be used.
    static bool AllowsInteraction(const Node& node);

    /// How much of a graphic on `node` is drawn: its colour's alpha times that of every group at
    /// and above the node.
    static float SeenAlpha(const Node& node, float ownAlpha);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    /// The nearest group above its node.
    Ref<FadeGroup> Above() const;
};

} // namespace engine

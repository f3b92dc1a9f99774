/*
 * Answers, by walking from a node towards the root, whether it may be used and how opaque it is
 * drawn; a disabled group counts for neither.
 */
#include "engine/ui/FadeGroup.h"

namespace engine {

SKERRY_REGISTER(FadeGroup);

void FadeGroup::Describe(Type<FadeGroup>& type) {
    type.Field("alpha", &FadeGroup::alpha);
    type.Field("interactable", &FadeGroup::interactable);
    type.Field("blocksRaycasts", &FadeGroup::blocksRaycasts);
}

bool FadeGroup::AllowsInteraction(const Node& node) {
    const Ref<FadeGroup> group = node.Find<FadeGroup>();
    if (group && group->IsEnabled() && !group->interactable) {
        return false;
    }
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

float FadeGroup::SeenAlpha(const Node& node, float ownAlpha) {
    // Groups are few on the way up, and only they change it; from the nearest to the farthest.
    float alpha = ownAlpha;
    // A colour alpha of 0.8 under two groups of 0.5 gives 0.2. The walk ends early at 0, which no
    // further group can change.
    for (Ref<FadeGroup> group = node.FindInParents<FadeGroup>(); group && alpha > 0;
         group = group->Above()) {
        if (group->IsEnabled()) {
            alpha *= Clamp01(group->alpha);
        }
    }
    return alpha;
}

Ref<FadeGroup> FadeGroup::Above() const {
    // Starts at the parent, since a search from its own node would find this group again.
    const Ref<Node> parent = GetNode()->Parent();
    return parent ? parent->FindInParents<FadeGroup>() : nullptr;
}

} // namespace engine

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
    const Ref<FadeGroup> group = node.Find<FadeGroup>();
    const float alpha = group && group->IsEnabled() ? ownAlpha * Clamp01(group->alpha) : ownAlpha;
    return node.Parent() && alpha > 0 ? SeenAlpha(*node.Parent(), alpha) : alpha;
}

} // namespace engine

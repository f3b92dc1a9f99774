/*
 * A requirement counts how much of one kind has been delivered and remembers when it was filled.
 * Deliveries go through SetCollectedCount, which updates both.
 */
#include "game/resources/Recipe.h"

namespace game {

void ResourcesRequirement::Describe(Type<ResourcesRequirement>& type) {
    type.Field("resourcesDataType", &ResourcesRequirement::resourcesDataType).Required();
    type.Field("reqiredCount", &ResourcesRequirement::reqiredCount);
    type.Field("collectedResourcesCount", &ResourcesRequirement::collectedResourcesCount);
}

void ResourcesRequirement::InitRequirment() {
    collectedResourcesCount = 0;
    _requirementComplete = false;
    RefreshRequirments();
}

void ResourcesRequirement::AddResourceIfVaild(const IResource& resource) {
    const Ref<ResourceData> kind = resource.GetData();
    // Money matches by being money, not by asset, so the player's copy counts too. Its worth is
    // added: a note of 5 takes 10 to 15.
    if (kind == resourcesDataType || (resourcesDataType->IsMoney() && kind->IsMoney())) {
        SetCollectedCount(collectedResourcesCount + resource.GetValue());
    }
}

void ResourcesRequirement::SetCollectedCount(int count) {
    collectedResourcesCount = count;
    // Once complete, it stays so even if a lower count is set, until InitRequirment clears it.
    _requirementComplete = _requirementComplete || IsFilled();
    RefreshRequirments();
}

void Recipe::Describe(Type<Recipe>& type) {
    type.Field("reqirements", &Recipe::reqirements);
}

} // namespace game

/*
 * Shows one kind of resource as an icon with a number, and keeps the number so that the adding
 * methods can work from it.
 */
#include "game/screens/UIDisplayResource.h"

namespace game {

SKERRY_REGISTER(UIDisplayResource);

void UIDisplayResource::Describe(Type<UIDisplayResource>& type) {
    type.Field("_resourceImage", &UIDisplayResource::_resourceImage).Required();
    type.Field("_resourceCount", &UIDisplayResource::_resourceCount).Required();
}

void UIDisplayResource::SetResourceData(Ref<ResourceData> kind) {
    _resource = kind;
    _resourceImage->sprite = kind->GetIcon();
}

void UIDisplayResource::SetCount(int count) {
    _count = count;
    _resourceCount->SetText(std::to_string(count));
}

void UIDisplayResource::SetCountAndState(int count) {
    // A negative count keeps the row visible; going from 3 by -3 hides it.
    GetNode()->SetActive(count != 0);
    SetCount(count);
}

} // namespace game

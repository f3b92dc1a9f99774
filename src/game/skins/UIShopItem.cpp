/*
 * Registers a shop item's settings as named fields and implements its unlocking, its preview and
 * the lookup of its extra assets. Unlocking sets the flag and then tells the slot that uses the
 * item, if there is one.
 */
#include "game/skins/UIShopItem.h"

#include "game/skins/UIShopSlot.h"

namespace game {

SKERRY_REGISTER(UIShopItem);

// usedSlot, videosWatched and switchedFromLevelToVideo are state of the running shop and are not
// registered here.
void UIShopItem::Describe(Type<UIShopItem>& type) {
    type.Field("skinType", &UIShopItem::skinType);
    type.Field("unlocked", &UIShopItem::unlocked);
    type.Field("selectedByDefault", &UIShopItem::selectedByDefault);
    type.Field("unlockedIcon", &UIShopItem::unlockedIcon);
    type.Field("lockedIcon", &UIShopItem::lockedIcon);
    type.Field("skinProgressIcon", &UIShopItem::skinProgressIcon);
    type.Field("skinPrefab", &UIShopItem::skinPrefab);
    type.Field("skinPreview", &UIShopItem::skinPreview);
    type.Field("alphaMask", &UIShopItem::alphaMask);
    type.Field("onlyForVideo", &UIShopItem::onlyForVideo);
    type.Field("requiredWatchedVideos", &UIShopItem::requiredWatchedVideos);
    type.Field("onlyForPassedLevel", &UIShopItem::onlyForPassedLevel);
    type.Field("requiredLevelToPass", &UIShopItem::requiredLevelToPass);
    type.Field("iconRotation", &UIShopItem::iconRotation);
    type.Field("iconScale", &UIShopItem::iconScale);
    type.Field("previewScale", &UIShopItem::previewScale);
    type.Field("weight", &UIShopItem::weight);
    type.Field("additionalData", &UIShopItem::additionalData);
}

void UIShopItem::UnlockSkin(bool unlock) {
    unlocked = unlock;
    if (usedSlot) {
        usedSlot->VizualizeUnlock();
    }
}

Ref<Node> UIShopItem::InstantiatePreview() const {
    const Ref<Node> preview = Instantiate(skinPreview);
    // Only the first child is scaled, on top of the scale it already has: 2 with a previewScale of
    // 1.5 becomes 3. A preview without children keeps its size.
    if (preview->ChildCount() > 0) {
        const Ref<Node> first = preview->Child(0);
        first->SetLocalScale(first->LocalScale() * previewScale);
    }
    return preview;
}

Ref<Asset> UIShopItem::AdditionalData(int dataIndex) const {
    // std::ssize is signed, so a negative index compares correctly; an index outside the list
    // gives null.
    const bool inRange = dataIndex >= 0 && dataIndex < std::ssize(additionalData);
    return inRange ? additionalData[dataIndex] : nullptr;
}

} // namespace game

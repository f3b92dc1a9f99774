/*
 * Registers the drag area and exposes its three drag events by name, so handlers can be attached
 * to them.
 */
#include "game/skins/UIShopDragArea.h"

namespace game {

SKERRY_REGISTER(UIShopDragArea);

void UIShopDragArea::Describe(Type<UIShopDragArea>& type) {
    type.Field("onBeginDrag", &UIShopDragArea::onBeginDrag);
    type.Field("onDrag", &UIShopDragArea::onDrag);
    type.Field("onEndDrag", &UIShopDragArea::onEndDrag);
}

} // namespace game

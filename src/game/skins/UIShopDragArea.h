#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// Tells the scene when a finger starts, moves and ends a drag over this area.
class UIShopDragArea final : public Component, public DragHandler {
public:
    static void Describe(Type<UIShopDragArea>& type);

    void OnBeginDrag(const PointerEvent&) override { onBeginDrag(); }
    void OnDrag(const PointerEvent&) override { onDrag(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag(); }

    Event<> onBeginDrag;
    Event<> onDrag;
    Event<> onEndDrag;
};

} // namespace game

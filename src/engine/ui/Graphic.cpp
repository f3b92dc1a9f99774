/*
 * Ties each enabled graphic to the nearest keeper that accepts it, and lets go when it is disabled
 * or the hierarchy changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"

namespace engine {

void Graphic::OnEnable() {
    Layout::MarkDirty(*GetNode());
    FindKeeper();
}

void Graphic::OnDisable() {
    LeaveKeeper();
}

void Graphic::OnHierarchyChanged() {
    if (IsActiveAndEnabled()) {
        // A disabled graphic has no keeper, and looks for one when it is enabled.
        FindKeeper();
    }
}

void Graphic::FindKeeper() {
    LeaveKeeper();
    for (Node* node = GetNode(); node != nullptr; node = node->Parent().Get()) {
        for (const std::unique_ptr<Component>& component : node->ComponentList()) {
            auto* keeper = component->As<GraphicKeeper>();
            if (keeper != nullptr && keeper->Keep(*this)) {
                _keeper = keeper;
                _keeperComponent = component.get();
                return;
            }
        }
    }
}

void Graphic::LeaveKeeper() {
    // _keeper is a raw pointer, so it is called only while the component behind it still exists.
    if (_keeper != nullptr && _keeperComponent) {
        _keeper->Drop(*this);
    }
    _keeper = nullptr;
    _keeperComponent = nullptr;
    _isGivingWay = false;
}

} // namespace engine

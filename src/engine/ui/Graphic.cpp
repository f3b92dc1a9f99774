#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Whether the outermost canvas above it stands in the world: only there does a graphic give way,
/// and a keeper is looked for. A test by a final class is cheap, where one by an interface is not.
bool IsOnCanvasInWorld(const Node& node) {
    const Canvas* outermost = nullptr;
    for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
        for (const std::unique_ptr<Component>& component : above->ComponentList()) {
            if (const auto* canvas = component->As<Canvas>()) {
                outermost = canvas;
            }
        }
    }
    return outermost != nullptr && outermost->Mode() == CanvasMode::World;
}

} // namespace

void Graphic::OnEnable() {
    Layout::MarkDirty(*GetNode());
    FindKeeper();
}

void Graphic::OnDisable() {
    LeaveKeeper();
}

void Graphic::OnHierarchyChanged() {
    if (IsActiveAndEnabled()) {
        FindKeeper();
    }
}

void Graphic::FindKeeper() {
    LeaveKeeper();
    if (!IsOnCanvasInWorld(*GetNode())) {
        return;
    }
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
    if (_keeper != nullptr && _keeperComponent) {
        _keeper->Drop(*this);
    }
    _keeper = nullptr;
    _keeperComponent = nullptr;
    _isGivingWay = false;
}

} // namespace engine

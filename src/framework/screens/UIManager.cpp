#include "framework/screens/UIManager.h"

namespace Nerith::Core {

SKERRY_REGISTER(UIManager);

void UIManager::Describe(Type<UIManager>& type) {
    type.Priority(-1000);
    type.Field("mainCanvas", &UIManager::mainCanvas).Required();
    type.Field("mainCanvasRect", &UIManager::mainCanvasRect).Required();
}

void UIManager::OnCreate() {
    instance = this;
    modules = FindAllInChildren<UIScreen>(Search::IncludeInactive);
}

} // namespace Nerith::Core

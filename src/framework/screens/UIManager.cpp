/*
 * Gathers the screens below its node once, at creation, and answers from that list which popups
 * are shown.
 */
#include "framework/screens/UIManager.h"

#include "engine/platform/Haptics.h"
#include "sdk/core/ZorvanKit.h"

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
    // `instance` and the list are set before this loop, so `OnCollected` can already use the
    // registry; inactive screens are called too.
    for (const Ref<UIScreen>& screen : modules) {
        screen->OnCollected();
    }
}

bool UIManager::IsPopupShown(const UIScreen* besides) {
    const auto isShownPopup = [besides](const Ref<UIScreen>& screen) {
        return screen && screen.Get() != besides && screen->isPopup && screen->IsShown();
    };
    return instance && std::ranges::any_of(instance->modules, isShownPopup);
}

bool UIManager::IsScreenTaken() {
    return ZorvanKit::IsPopupShown() || IsPopupShown(nullptr);
}

void UIManager::ContinuousHaptic(float delay, const Callback<>& onHaptic) {
    *hapticCurrentTime += Time::PhysicsStep();
    // The sum is shared by all callers. With a delay of 0.05 and steps of 0.02, it reaches 0.06 on
    // the third call, which fires and starts again from 0.
    if (*hapticCurrentTime > delay) {
        Haptics::Impulse(HapticStrength::Light);
        onHaptic();
        hapticCurrentTime = 0;
    }
}

} // namespace Nerith::Core

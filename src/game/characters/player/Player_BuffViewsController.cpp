/*
 * Shows and hides the object that belongs to each running buff, keeping "in use" apart from
 * "visible" so that hidden views can be brought back.
 */
#include "game/characters/player/Player_BuffViewsController.h"

namespace game {

SKERRY_REGISTER(Player_BuffViewsController);

void Player_BuffViewsController::BuffView::Describe(Type<BuffView>& type) {
    type.Field("buff", &BuffView::buff).Required();
    type.Field("buffView", &BuffView::buffView).Required();
}

void Player_BuffViewsController::BuffView::SetViewState(bool enable) {
    isUsing = enable;
    SetVisibility(enable);
}

void Player_BuffViewsController::Describe(Type<Player_BuffViewsController>& type) {
    type.Field("effects", &Player_BuffViewsController::effects);
    type.Operation("HideBuffs", &Player_BuffViewsController::HideBuffs);
    type.Operation("ShowBuffs", &Player_BuffViewsController::ShowBuffs);
}

void Player_BuffViewsController::SetBuffState(const Asset& buff, bool enable) {
    for (BuffView& view : effects) {
        const Asset& sample = *view.buff;
        // Compares exact classes, so any instance of a class finds its view, but a derived class
        // does not. The first match ends the search.
        if (typeid(sample) == typeid(buff)) {
            view.SetViewState(enable);
            return;
        }
    }
}

void Player_BuffViewsController::SetRunningViewsShown(bool shown) const {
    for (const BuffView& view : effects) {
        // isUsing is read but not changed here, which is how ShowBuffs knows what HideBuffs had
        // hidden.
        if (view.isUsing) {
            view.SetVisibility(shown);
        }
    }
}

} // namespace game

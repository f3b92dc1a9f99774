/*
 * Holds a popup back for a delay in real time, and then until no other popup is open and no
 * level-up is pending.
 */
#include "game/screens/PopupTurns.h"

#include "framework/screens/UIManager.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {

bool PopupTurns::IsScreenFree() {
    return !UIManager::IsPopupShown(nullptr) && !IsLevelUpPending();
}

bool PopupTurns::IsScreenFreeFor(const UIScreen& popup) {
    return !UIManager::IsPopupShown(&popup) && !IsLevelUpPending();
}

Routine PopupTurns::ShowInTurn(Ref<UIScreen> popup, float realSeconds) {
    co_await RealSeconds(realSeconds);
    co_await Until([popup] { return IsScreenFreeFor(*popup); });
    // The wait leaves this popup out, so it may be open already when the wait ends.
    if (!popup->IsShown()) {
        popup->Show();
    }
}

bool PopupTurns::IsLevelUpPending() {
    const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
    // Without the service no level-up counts as pending.
    return levels && levels->IsLevelUpPending();
}

} // namespace game

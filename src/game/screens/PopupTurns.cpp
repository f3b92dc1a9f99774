#include "game/screens/PopupTurns.h"

#include "framework/screens/UIManager.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {

bool PopupTurns::IsScreenFreeFor(const UIScreen& popup) {
    const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
    return !UIManager::IsPopupShown(&popup) && !(levels && levels->IsLevelUpPending());
}

Routine PopupTurns::ShowInTurn(Ref<UIScreen> popup, float realSeconds) {
    co_await RealSeconds(realSeconds);
    co_await Until([popup] { return IsScreenFreeFor(*popup); });
    popup->Show();
}

} // namespace game

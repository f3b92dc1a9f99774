#include "game/screens/PopupTurns.h"

#include "framework/screens/UIManager.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {

bool PopupTurns::IsScreenFree() {
    const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
    return !UIManager::IsPopupShown() && !(levels && levels->IsLevelUpPending());
}

Routine PopupTurns::ShowInTurn(Ref<UIScreen> popup, float realSeconds) {
    co_await RealSeconds(realSeconds);
    co_await Until(IsScreenFree);
    popup->Show();
}

} // namespace game

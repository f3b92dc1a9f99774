/*
 * Turns money events in the world into effects on the interface: a flying icon, a toast, a running
 * counter or a new counter icon. The class holds no state and looks up the module it needs from
 * `UIManager` on each call. Only `IsHidden` allows for a missing module; the other calls need
 * theirs to be there. None of them asks `IsHidden`, so that choice is left to the caller.
 */
#include "game/resources/WalletFeedback.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraHandler.h"
#include "framework/counters/UIEffects.h"
#include "framework/counters/UIMoneys.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/UIPopups.h"
#include "game/debug/UIDebug.h"

namespace game {
namespace {

constexpr float iconFlightSeconds = 0.75f;
constexpr float gainToastSeconds = 1;

} // namespace

// Without a debug panel the interface counts as shown.
bool WalletFeedback::IsHidden() {
    const Ref<UIDebug> panel = UIManager::GetModule<UIDebug>();
    return panel && panel->UIHiden;
}

// A currency that has no counter on screen gets no flight, since there is nowhere to send the
// icon.
void WalletFeedback::FlyToCounter(Ref<Sprite> sprite, Vector3 from, MoneyType currency) {
    const UIMoneys::UIMoneyType* counter = UIManager::GetModule<UIMoneys>()->GetMoneyType(currency);
    if (counter == nullptr) {
        return;
    }

    const CameraHandler& cameras = *CameraHandler::instance;
    // The counter lies on a canvas and the item in the world, so the start is converted to the
    // main canvas before the flight begins.
    const Vector2 start = Utilities::WorldToCanvasPoint(UIManager::instance->mainCanvas, from,
                                                        cameras.mainCamera, cameras.uiCamera);
    UIManager::GetModule<UIEffects>()->FlyObject(start, counter->icon->Find<RectTransform>(),
                                                 iconFlightSeconds, sprite);
}

// The position is taken as canvas space and is not converted, unlike the start in `FlyToCounter`.
void WalletFeedback::ShowGain(const Gain& gain) {
    UIManager::GetModule<UIPopups>()
        ->ProceedPopup<CountIconPopup>(gainToastSeconds, Vector2(gain.scale))
        .SetCountValue(static_cast<float>(gain.amount), gain.restartsCount)
        .SetPositionData(PopupSpace::CanvasSpace, gain.position)
        .SetSprite(gain.sprite)
        .SetAnimation(PopupAnimation::Up);
}

// Takes no amount: the target is the wallet's own balance, not the size of the last gain.
void WalletFeedback::CountToBalance(MoneyType currency, float seconds) {
    UIManager::GetModule<UIMoneys>()->UpdateMoneyText(true, currency, seconds);
}

void WalletFeedback::SetCounterIcon(MoneyType currency, Ref<Sprite> sprite) {
    UIManager::GetModule<UIMoneys>()->SetNewMoneyIcon(currency, sprite);
}

} // namespace game

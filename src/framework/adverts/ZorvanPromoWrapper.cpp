/*
 * Shows and hides the promotion box by taps, a timed wait and a check in each frame. A tap hides
 * the box and ends the wait, and its release begins a new one. ShowWhenIdle holds the conditions
 * for showing, in order.
 */
#include "framework/adverts/ZorvanPromoWrapper.h"

#include "framework/input/UserInput.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
#include "framework/user/User.h"
#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {
namespace {

constexpr float ratingCheckSeconds = 1;

} // namespace

SKERRY_REGISTER(ZorvanPromoWrapper);

void ZorvanPromoWrapper::Describe(Type<ZorvanPromoWrapper>& type) {
    type.Field("zorvanPromo", &ZorvanPromoWrapper::zorvanPromo).Required();
    type.Operation("ShowZorvanPromoHelper", &ZorvanPromoWrapper::ShowZorvanPromoHelper);
}

void ZorvanPromoWrapper::OnCreate() {
    HideZorvanPromo();
    User::GetInput()->onTap.Add(this, &ZorvanPromoWrapper::HideZorvanPromo);
    User::GetInput()->onTapRelease.Add(this, &ZorvanPromoWrapper::ShowZorvanPromo);
}

void ZorvanPromoWrapper::HideZorvanPromo() {
    zorvanPromo->Hide();
    zorvanPromo->GetNode()->SetActive(false);
    // Without this, a wait already under way could bring the box up during a press.
    _corTimerShowZorvanPromo.Stop();
}

void ZorvanPromoWrapper::ShowZorvanPromo() {
    // Ends the earlier wait, so that repeated calls count from the latest one.
    _corTimerShowZorvanPromo.Stop();
    if (ZorvanKit::gameConfig().zorvanPromoEnabled == 1) {
        _corTimerShowZorvanPromo = Start(ShowWhenIdle());
    } else {
        zorvanPromo->Hide();
    }
}

void ZorvanPromoWrapper::OnFrame() {
    // Hiding switches the node off, so this restarts the wait once for a screen that opens, not in
    // every frame.
    if (zorvanPromo->GetNode()->IsActiveSelf() && UIManager::IsScreenTaken()) {
        HideZorvanPromo();
        ShowZorvanPromo();
    }
}

void ZorvanPromoWrapper::ShowZorvanPromoHelper() {
    zorvanPromo->GetNode()->SetActive(true);
    zorvanPromo->Show();
}

Routine ZorvanPromoWrapper::ShowWhenIdle() {
    // Either of the two rating prompts is enough.
    while (!ZorvanKit::IsRateAppPopupShown() && !UIRateUs::IsRateUsFirstTimeShown()) {
        co_await GameSeconds(ratingCheckSeconds);
    }
    co_await GameSeconds(static_cast<float>(ZorvanKit::gameConfig().zorvanPromoIdleTimeSecond));
    // If the idle time runs out under a screen, the box appears once the screen is gone, without
    // counting again.
    co_await Until([] { return !UIManager::IsScreenTaken(); });
    ShowZorvanPromoHelper();
}

} // namespace Nerith::Core

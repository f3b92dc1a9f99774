/*
 * Switches between two faces of a button by the player's hard currency, when enabled and whenever
 * UpdateButton is called.
 */
#include "framework/adverts/UiRewardAdButton.h"

#include "framework/user/User.h"

namespace Nerith::Core {

SKERRY_REGISTER(UiRewardAdButton);

void UiRewardAdButton::Describe(Type<UiRewardAdButton>& type) {
    type.Field("_rewardAdButton", &UiRewardAdButton::_rewardAdButton).Required();
    type.Field("_ticketAdButton", &UiRewardAdButton::_ticketAdButton).Required();
    type.Operation("UpdateButton", &UiRewardAdButton::UpdateButton);
}

void UiRewardAdButton::OnEnable() {
    UpdateButton();
}

void UiRewardAdButton::UpdateButton() {
    // The same limit as in ShowRewardedAdWithHardCurrency: 1 means a ticket, 0 an advert. Call
    // again after the balance changes.
    const bool hasTicket = User::GetData()->GetMoneys(MoneyType::HardCurrency) > 0;
    _rewardAdButton->SetActive(!hasTicket);
    _ticketAdButton->SetActive(hasTicket);
}

} // namespace Nerith::Core

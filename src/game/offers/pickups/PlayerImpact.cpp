/*
 * Turns the player's presence in a trigger into an offer made to the owner found among the
 * parents. The first variant acts by itself when the player stands idle, the second shows a
 * notification and waits for a click. Both compare the trigger with a remembered flag in each
 * frame, so that they act on a change and not continuously.
 */
#include "game/offers/pickups/PlayerImpact.h"

#include "game/screens/ScreenTurns.h"

namespace game {

SKERRY_REGISTER(PickUpBonus_PlayerImpactVar1);
SKERRY_REGISTER(PickUpBonus_PlayerImpactVar2);

void PickUpBonus_PlayerImpactVar1::Describe(Type<PickUpBonus_PlayerImpactVar1>& type) {
    type.Field("_playerTrigger", &PickUpBonus_PlayerImpactVar1::_playerTrigger).Required();
    type.Field("_notifObject", &PickUpBonus_PlayerImpactVar1::_notifObject).Required();
}

void PickUpBonus_PlayerImpactVar1::OnFrame() {
    if (!_playerTrigger->HasPlayerAndIdle()) {
        _isComplete = false;
        return;
    }
    // A refused turn leaves the flag unset, so the offer is tried again in the next frame.
    if (_isComplete || !ScreenTurns::MayShow(Turn::StandStillOffer)) {
        return;
    }

    _isComplete = true;
    if (const auto owner = FindInParents<IPlayerImpactVar1Owner>()) {
        owner->OnShowPopup();
    }
}

void PickUpBonus_PlayerImpactVar2::Describe(Type<PickUpBonus_PlayerImpactVar2>& type) {
    type.Field("_playerTrigger", &PickUpBonus_PlayerImpactVar2::_playerTrigger).Required();
    type.Field("_notificator", &PickUpBonus_PlayerImpactVar2::_notificator).Required();
}

void PickUpBonus_PlayerImpactVar2::OnEnable() {
    // Starts hidden and at scale 0, to match the cleared state; the first show then grows from
    // nothing.
    _notificator->GetNode()->SetActive(false);
    _notificator->GetNode()->SetLocalScale(0);
    _state = false;
}

void PickUpBonus_PlayerImpactVar2::OnFrame() {
    if (_state == _playerTrigger->HasPlayer()) {
        return;
    }

    _state = !_state;
    if (_state) {
        _notificator->PlayShow();
    } else {
        _notificator->PlayHide();
    }
}

void PickUpBonus_PlayerImpactVar2::OnClick() {
    if (const auto owner = FindInParents<IPlayerImpactVar2Owner>()) {
        owner->OnApplyReward();
    }
}

} // namespace game

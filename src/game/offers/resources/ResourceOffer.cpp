/*
 * Forwards notification taps to the impact object's click handler and carries the advert's answer
 * to Complete, which each derived offer defines. One flag marks the time between request and
 * answer.
 */
#include "game/offers/resources/ResourceOffer.h"

#include "framework/adverts/AdvertisingAdapter.h"

namespace game {

void ResourceOffer::Describe(Type<ResourceOffer>& type) {
    type.Field("_playerImpactState", &ResourceOffer::_playerImpactState).Required();
    type.Operation("OnNotifClick", &ResourceOffer::OnNotifClick);
}

void ResourceOffer::OnNotifClick() {
    const auto handler = _playerImpactState->Find<INotifClickHandler>();
    if (handler && !_isRequestPending) {
        handler->OnClick();
    }
}

void ResourceOffer::RequestAdvert(const std::string& place) {
    const auto answer = [this](bool earned) {
        // Cleared before Complete, which may destroy this offer's node.
        _isRequestPending = false;
        Complete(earned);
    };

    // Set before the call, so that even an answer given during it leaves the flag cleared.
    _isRequestPending = true;
    AdvertisingAdapter::ShowRewardedAd({this, answer}, place);
}

} // namespace game

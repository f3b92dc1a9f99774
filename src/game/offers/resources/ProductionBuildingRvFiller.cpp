/*
 * Switches a fill offer on and off with the room in the attached cargo. OnFrame moves between Show
 * and Hide, and a popup or a tap can ask for an advert only in Show. Complete fills the cargo if
 * the reward was earned, then hides the offer with a rest that OnFrame times.
 */
#include "game/offers/resources/ProductionBuildingRvFiller.h"

#include "framework/screens/UIManager.h"
#include "game/offers/popups/ProductionBuildingRvFillPopup.h"
#include "game/resources/ResourceData.h"

namespace game {

SKERRY_REGISTER(ProductionBuildingRvFiller);

void ProductionBuildingRvFiller::Describe(Type<ProductionBuildingRvFiller>& type) {
    using Filler = ProductionBuildingRvFiller;
    type.Base<ResourceOffer>();
    type.Field("_attachedResourcesCargo", &Filler::_attachedResourcesCargo).Required();
    type.Field("_showState", &Filler::_showState).Required();
    type.Field("_hideDuration", &Filler::_hideDuration);
}

void ProductionBuildingRvFiller::OnEnable() {
    _state = State::None;
    _hideUseTime = false;
    SetState(State::Hide);
}

void ProductionBuildingRvFiller::OnFrame() {
    _stateTime += Time::Delta();

    const bool hasRoom = _attachedResourcesCargo && _attachedResourcesCargo->HasEmptySlot();
    // Only a hide that follows an answer rests. With the default of 60, the offer stays away
    // through second 60 and may return after it; one hidden because the cargo was full returns as
    // soon as a slot is free.
    const bool isResting = _hideUseTime && _stateTime <= _hideDuration;
    if (_state == State::Show && !hasRoom) {
        SetState(State::Hide);
    } else if (_state == State::Hide && hasRoom && !isResting) {
        SetState(State::Show);
    }
}

void ProductionBuildingRvFiller::SetState(State state) {
    if (state != State::None) {
        _showState->SetActive(state == State::Show);
    }
    if (state == State::Show) {
        _playerImpactState->SetActive(true);
    }
    // _state still holds the old state here, so this test must come before the assignment below.
    if (_state == State::Hide) {
        _hideUseTime = false;
    }

    _state = state;
    // Restarts even when the state is the same, so the rest is measured from the latest call.
    _stateTime = 0;
}

void ProductionBuildingRvFiller::OnShowPopup() {
    if (_state != State::Show) {
        return;
    }

    const auto popup = UIManager::GetModule<ProductionBuildingRvFillPopup>();
    popup->Show(_attachedResourcesCargo->resourceType()->maxCountSprite());
    popup->onComplete = {this, &ProductionBuildingRvFiller::Complete};
}

void ProductionBuildingRvFiller::OnApplyReward() {
    if (_state == State::Show) {
        RequestAdvert("production-building-rv-filler-notif");
    }
}

void ProductionBuildingRvFiller::Complete(bool earned) {
    if (earned) {
        ApplyReward();
    }
    // Set before the change of state: coming from Show, SetState leaves the flag alone and the
    // rest begins.
    _hideUseTime = true;
    SetState(State::Hide);
}

void ProductionBuildingRvFiller::ApplyReward() {
    const Ref<ResourcesCargo> cargo = _attachedResourcesCargo;
    // The answer comes some time after the request, so the cargo and its type are checked again.
    if (cargo && cargo->resourceType()) {
        // Asks for the whole capacity, whatever is there: with 15 of 20 slots taken, it still asks
        // for 20.
        cargo->GenerateResources(cargo->resourceType(), cargo->capacity());
    }
}

} // namespace game

/*
 * Sends Quennet round the money piles: he reserves the fullest free one, walks to it, pauses
 * briefly and starts again. Picking up is separate from the walking: `TakeMoney` is handed a
 * collider and credits the banknote it belongs to. The reservations live in `_claims`, which
 * `OnCreate` fetches before the first frame starts the rounds.
 */
#include "game/characters/workers/Quennet.h"

#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/events/buildings/InteractiveCharacterController.h"
#include "game/resources/ResourceView.h"
#include "game/resources/WalletFeedback.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {
namespace {

constexpr float pauseBetweenPiles = 0.15f;
constexpr float moneyPileTolerance = 1;
constexpr float walletCountSeconds = 0.3f;

bool IsBanknotes(Ref<ResourceData> kind) {
    return kind && kind->Name() == "Money";
}

} // namespace

SKERRY_REGISTER(Quennet);

void Quennet::Describe(Type<Quennet>& type) {
    type.Base<ServiceWorker>();
    type.Field("hostNavigation", &Quennet::hostNavigation).Required();
    type.Field("_quennetSpeedUpgrade", &Quennet::_speedUpgrade).Required();
    type.Operation("TakeMoney", &Quennet::TakeMoney);
}

void Quennet::OnCreate() {
    Initialize();
    _claims = DiNodeExternal::Get<InteractiveCharacterController>();
}

void Quennet::Initialize() {
    ServiceWorker::Initialize();
    SetSpeedFactorValue(0);
}

void Quennet::OnFirstFrame() {
    ServiceWorker::OnFirstFrame();
    Start(MakeRounds());
}

Routine Quennet::MakeRounds() {
    while (true) {
        _targetCargo = ClaimCargo();
        if (_targetCargo) {
            co_await WalkToCargo();
        }
        // Also taken when no pile was found; without it the loop would then spin forever inside a
        // single frame.
        co_await GameSeconds(pauseBetweenPiles);
    }
}

/// A pile that he cannot reach stays reserved, so that nobody tries it again.
Routine Quennet::WalkToCargo() {
    while (hostNavigation->SetDestination(_targetCargo->Position(), moneyPileTolerance)) {
        if (hostNavigation->destinationReached) {
            // Reserving and freeing use the same call: `ClaimCargo` made it once, and this second
            // one on arrival lifts the reservation.
            _claims->SetTargetCargos(_targetCargo);
            co_return;
        }
        co_await NextPhysicsStep();
    }
}

Ref<ResourcesCargo> Quennet::ClaimCargo() const {
    Ref<ResourcesCargo> fullest;
    for (const Ref<ResourceGenerator>& generator : DiNodeExternal::GetList<ResourceGenerator>()) {
        if (!generator || !IsBanknotes(generator->resourceType())) {
            continue;
        }

        const Ref<ResourcesCargo> pile = generator->GetResourceCargo();
        // `_targetCargo` still holds the pile of the last round here, so he does not choose it
        // twice running. If it is the only pile, one round finds nothing and the next takes it
        // again.
        const bool isOpen =
            pile->GetNode()->IsActive() && pile != _targetCargo && _claims->IsFreeCargo(pile);
        if (isOpen &&
            (!fullest || pile->GetOccupiedSlotsCount() > fullest->GetOccupiedSlotsCount())) {
            fullest = pile;
        }
    }

    if (fullest) {
        _claims->SetTargetCargos(fullest);
    }
    return fullest;
}

void Quennet::TakeMoney(Ref<Collider> collider) {
    const Ref<ResourceView> view = collider ? collider->FindInParents<ResourceView>() : nullptr;
    if (!view || !view->model || !view->isInteractable || !IsBanknotes(view->model->GetData())) {
        return;
    }

    // Kept before the view is taken apart below, since both the value and the name come from its
    // model.
    const Ref<ResourceData> kind = view->model->GetData();
    view->KillAnimations();
    User::GetData()->AddMoneys(kind->GetValue(), false, MoneyType::MainCurrency, 0, kind->Name());
    WalletFeedback::CountToBalance(MoneyType::MainCurrency, walletCountSeconds);

    view->OnResourceTaken();
    view->SetViewHolder({});
    view->DestroyInstance();
}

} // namespace game

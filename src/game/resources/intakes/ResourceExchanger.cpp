/*
 * Buys carried items one at a time and pays the player for them. The collider report looks for
 * holders and hands them to the other CollectResources, which takes one item, sends its world
 * object to the entry point and, if the holder is the player's, calls Pay. The balance goes up at
 * once there, while the counter catches up a moment later.
 */
#include "game/resources/intakes/ResourceExchanger.h"

#include "engine/ui/UiImage.h"
#include "framework/movement/IMoveable.h"
#include "framework/user/User.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/WalletFeedback.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr float saleFlightSeconds = 0.5f;
constexpr float saleShrinkDelay = 0.4f;
constexpr float saleCounterDelay = 0.1f;
constexpr float saleCounterSeconds = 1;

} // namespace

SKERRY_REGISTER(ResourceExchanger);

void ResourceExchanger::Describe(Type<ResourceExchanger>& type) {
    type.Field("_moneyIcon", &ResourceExchanger::_moneyIcon).Required();
    type.Field("_moveType", &ResourceExchanger::_moveType);
    type.Field("_enterPoint", &ResourceExchanger::_enterPoint).Required();
    type.Field("_bannedToExchange", &ResourceExchanger::_bannedToExchange);
    // Overload picks the collider version, as the name alone would be ambiguous.
    type.Operation("CollectResources",
                   Overload<const ColliderList&>(&ResourceExchanger::CollectResources));
}

void ResourceExchanger::OnFirstFrame() {
    _moneyIcon->sprite = MoneyResourceData::Get()->GetUISprite();
}

void ResourceExchanger::CollectResources(const ColliderList& colls) {
    for (const Ref<Collider>& collider : colls) {
        if (!collider) {
            continue;
        }

        const Ref<IMoveable> mover = collider->FindInParents<IMoveable>();
        if (mover && mover->GetMovementState() != MovementState::idle) {
            // This ends the whole report, so colliders listed after the moving one aren't served
            // either. A collider with no mover counts as standing still.
            return;
        }
        if (const Ref<IResourcesHolder> holder = collider->FindInParents<IResourcesHolder>()) {
            CollectResources(holder);
        }
    }
}

void ResourceExchanger::CollectResources(Ref<IResourcesHolder> holder) {
    const ResourcePtr item =
        holder->TakeAnyFilteredResource("exchanger_sell_resources", _bannedToExchange);
    if (!item) {
        return;
    }

    if (const Ref<ResourceView> view = item->GetViewInstance()) {
        FlyIn(*view);
    }
    // Items of other characters are taken all the same, but nothing is paid for them.
    if (CharacterResourceHolder::IsPlayers(holder)) {
        Pay();
    }
}

void ResourceExchanger::FlyIn(ResourceView& view) const {
    const Callback<> backToPool{&view, &ResourceView::DestroyInstance};
    view.GetNode()->SetParent({});
    // Shrinking starts 0.4 seconds into a flight of 0.5, which leaves it the last 0.1.
    view.ShrinkAfter(saleShrinkDelay);

    if (_moveType == ResourceMoveType::curved) {
        view.MoveToCurved(_enterPoint->Position(), {}, true, false, saleFlightSeconds, backToPool);
    } else {
        view.MoveTo(_enterPoint->Position(), {}, false, saleFlightSeconds, backToPool);
    }
}

void ResourceExchanger::Pay() {
    constexpr MoneyType currency = MoneyType::MainCurrency;
    WalletFeedback::FlyToCounter(MoneyResourceData::Get()->GetMoneyAnimationSprite(), Position(),
                                 currency);
    User::GetData()->AddMoneys(1, false, currency, 0, "exchanger");

    const auto refresh = [] { WalletFeedback::CountToBalance(currency, saleCounterSeconds); };
    // Each sale puts the count off again: after sales at 0 and 0.05 seconds the counter moves
    // once, at 0.15.
    updateMoneysTween.Kill();
    updateMoneysTween = tween::After(saleCounterDelay, {this, refresh});
}

} // namespace game

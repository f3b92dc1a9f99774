/*
 * Sorts incoming items onto a character's stack, into the wallet or into a virtual list, and gives
 * them out one at a time at a growing pace. `_resources` records the stacked and virtual items,
 * while `stackHandler` shows only the stacked ones; removals go through `Extract` to keep the two
 * in step. The takes return null until `resourceTransferedTime` has passed, and each give moves
 * that time forward, so a taker can simply keep asking. For the player, a stack that becomes full
 * or empty can also request an advert.
 */
#include "game/resources/carrying/CharacterResourceHolder.h"

#include "engine/platform/Haptics.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/config/Settings.h"
#include "framework/user/User.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/carrying/StackHandler.h"

namespace game {
namespace {

constexpr float pickUpHapticInterval = 0.1f;
constexpr int lowestColumn = 3;

/// How the wait between two gives shrinks over a delivery.
struct Pacing {
    float givesToFullSpeed;
    float leastShare;

    // The wait falls in a straight line with the number of gives and stops at `leastShare`. For
    // items, the first give waits 29/30 of 0.065 s, the 15th half of it, and from the 29th on 0.05
    // of it, about 0.003 s.
    float WaitAfter(int gives) const {
        constexpr float longestWait = 0.065f;
        const float share = (givesToFullSpeed - static_cast<float>(gives)) / givesToFullSpeed;
        return longestWait * Clamp(share, leastShare, 1);
    }
};

constexpr Pacing itemPacing{30, 0.05f};
// Payments take longer to speed up, but from the 50th on there is no wait at all.
constexpr Pacing paymentPacing{50, 0};

} // namespace

SKERRY_REGISTER(CharacterResourceHolder);

void CharacterResourceHolder::Describe(Type<CharacterResourceHolder>& type) {
    using Holder = CharacterResourceHolder;
    type.Field("stackHandler", &Holder::stackHandler).Required();
    type.Field("isPlayer", &Holder::isPlayer);
    type.Field("pickupItems", &Holder::pickupItems);
    type.Field("canGiveItems", &Holder::canGiveItems);
    type.Field("collectMoneysToStorage", &Holder::collectMoneysToStorage);
    type.Operation("ResetCollectCounter", &Holder::ResetCollectCounter);
    type.Operation("SetDynamicCapacity", &Holder::SetDynamicCapacity);
    type.Operation("AddLogsDebug", &Holder::AddLogsDebug);
    type.Operation("RemoveResources", &Holder::RemoveResources);
}

// A holder of another type, such as a cargo, gives false.
bool CharacterResourceHolder::IsPlayers(Ref<IResourcesHolder> holder) {
    const auto character = holder.As<CharacterResourceHolder>();
    return character && character->isPlayer;
}

void CharacterResourceHolder::OnFrame() {
    if (isPlayer) {
        _currencyCollector.UpdateMoneys(Position());
    }
}

// With `collectMoneysToStorage` off, money and crystals are stacked like other items.
bool CharacterResourceHolder::GoesToWallet(const ResourceData& kind) const {
    return collectMoneysToStorage && (kind.IsMoney() || kind.IsCrystal());
}

// False means there was no room, and the item has not been touched. `pickupItems` is not tested
// here.
bool CharacterResourceHolder::AddResource(ResourcePtr resource, ResourceMoveType) {
    const ResourceData& kind = *resource->GetData();
    if (!HasRoomFor(kind)) {
        return false;
    }
    if (GoesToWallet(kind) || kind.isVirtual) {
        AddOffStack(resource);
    } else {
        AddPhysical(resource);
    }
    return true;
}

/// The wallet and virtual items take no place on the stack.
bool CharacterResourceHolder::HasRoomFor(const ResourceData& kind) const {
    // Only stacked items count against the capacity: with a capacity of 5, 4 stacked and 10
    // virtual items still leave room for one.
    return GoesToWallet(kind) || kind.isVirtual || _dynamicCapacity ||
           GetResourceCount(false) < maxResourcesCapacity();
}

// Works in passes: all items are recorded first, then the stack is laid out once, and only then
// are the stacked items announced, so listeners find the stack complete. `most` takes the place of
// the usual capacity test.
void CharacterResourceHolder::RestoreResources(std::span<const ResourcePtr> resources, int most) {
    std::vector<ResourcePtr> stacked;
    int leftOut = 0;
    bool fills = false; ///< As adding them one by one would have, the stack reached the capacity.
    for (const ResourcePtr& resource : resources) {
        const ResourceData& kind = *resource->GetData();
        if (GoesToWallet(kind) || kind.isVirtual) {
            AddOffStack(resource);
        } else if (GetResourceCount(false) < most) {
            TakeOnStack(resource);
            stacked.push_back(resource);
            // Remembered on the way, because the count may run past the capacity: with a capacity
            // of 5 and 8 items restored, it equals 5 only once. The advert is then requested a
            // single time at the end.
            fills = fills || GetResourceCount() == maxResourcesCapacity();
        } else {
            ++leftOut;
        }
    }

    stackHandler->PopInAll(stacked);
    for (const ResourcePtr& resource : stacked) {
        onResourcesChanged(resource->GetData(), ChangeType::add, resource->GetSourceName());
    }
    if (leftOut > 0) {
        Log::Warning("{} carried items were stored past the {} that play can carry; they are left "
                     "out",
                     leftOut, most);
    }
    if (isPlayer && fills) {
        AdvertisingAdapter::ShowInterstitialAd();
    }
}

/// Into the wallet, or the virtual list.
void CharacterResourceHolder::AddOffStack(const ResourcePtr& resource) {
    const ResourceData& kind = *resource->GetData();
    if (GoesToWallet(kind)) {
        // What is not money must be crystals here, as `GoesToWallet` lets nothing else through.
        _currencyCollector.AddMoneysToStorage(
            resource, kind.IsMoney() ? MoneyType::MainCurrency : MoneyType::SecondaryCurrency);
    } else {
        AddVirtual(resource);
    }
}

void CharacterResourceHolder::AddVirtual(const ResourcePtr& resource) {
    // Left in the world, it would be picked up again in every physics step.
    if (const Ref<ResourceView> view = resource->GetViewInstance()) {
        view->SetViewHolder({});
        view->DestroyInstance();
    }

    _resources.Add(resource, true);
    onResourcesChanged(resource->GetData(), ChangeType::add, resource->GetSourceName());
}

void CharacterResourceHolder::AddPhysical(const ResourcePtr& resource) {
    // Limits the pulses when many items arrive at once: ten picked up within 0.1 s give one.
    if (isPlayer && Time::Now() > _nextHapticTime) {
        _nextHapticTime = Time::Now() + pickUpHapticInterval;
        Haptics::Impulse(HapticStrength::Light);
    }
    TakeOnStack(resource);
    stackHandler->AddResourceInstanceToStack(resource);
    onResourcesChanged(resource->GetData(), ChangeType::add, resource->GetSourceName());
    RequestInterstitialAt(maxResourcesCapacity());
}

/// Counted as carried, though the stack has yet to show it.
void CharacterResourceHolder::TakeOnStack(const ResourcePtr& resource) {
    if (const Ref<ResourceView> view = resource->GetViewInstance()) {
        view->OnResourceTaken();
        view->SetViewHolder(this);
    }
    _resources.Add(resource, false);
}

// Compares kinds, not items, so the event names the right kind even when another item of it was
// removed.
bool CharacterResourceHolder::RemoveResource(ResourcePtr resource, bool destroy) {
    for (int id = 0; id < GetResourceCount(); ++id) {
        if (_resources[id]->GetData() == resource->GetData()) {
            Extract(id, destroy);
            onResourcesChanged(resource->GetData(), ChangeType::remove, "");
            RequestInterstitialAt(0);
            return true;
        }
    }
    return false;
}

bool CharacterResourceHolder::RemoveResource(int id, bool destroy) {
    if (id < 0 || id >= GetResourceCount()) {
        return false;
    }
    // Raised while the item is still counted, whereas the other overload raises it after the
    // removal. No advert is requested on this path, so `RemoveResources` can empty the holder
    // without one.
    onResourcesChanged(_resources[id]->GetData(), ChangeType::remove, "");
    Extract(id, destroy);
    return true;
}

void CharacterResourceHolder::RemoveResources() {
    while (GetResourceCount() > 0) {
        RemoveResource(0, true);
    }
}

// Null can mean that it is too early, that giving is locked, or that there is none of this kind.
// `requiredValue` matters only for kinds paid from the wallet.
ResourcePtr CharacterResourceHolder::TakeResource(Ref<ResourceData> resourceType, int requiredValue,
                                                  std::string_view taker) {
    if (!CanGiveNow()) {
        return nullptr;
    }
    if (GoesToWallet(*resourceType)) {
        return PayFromWallet(*resourceType, requiredValue);
    }

    // Searches from the end, so the latest item of the kind goes first. Virtual items can be given
    // here too.
    for (int id = GetResourceCount() - 1; id >= 0; --id) {
        if (_resources[id]->GetData() == resourceType) {
            return Give(id, taker);
        }
    }
    return nullptr;
}

ResourcePtr CharacterResourceHolder::TakeAnyResource(std::string_view taker) {
    return TakeAnyFilteredResource(taker, {});
}

ResourcePtr
CharacterResourceHolder::TakeAnyFilteredResource(std::string_view taker,
                                                 std::span<const Ref<ResourceData>> exceptionList) {
    // Ends at the first id that is not physical, so virtual items are never given to a taker that
    // accepts anything.
    for (int id = 0; CanGiveNow() && _resources.IsPhysical(id); ++id) {
        if (std::ranges::count(exceptionList, _resources[id]->GetData()) == 0) {
            return Give(id, taker);
        }
    }
    return nullptr;
}

ResourcePtr CharacterResourceHolder::PayFromWallet(const ResourceData& kind, int requiredValue) {
    const MoneyType currency =
        kind.IsCrystal() ? MoneyType::SecondaryCurrency : MoneyType::MainCurrency;
    // Returns before the pace is touched, so an empty wallet does not speed up later payments.
    if (User::GetData()->GetMoneys(currency) <= 0) {
        return nullptr;
    }

    const Node& stack = *stackHandler->GetNode();
    // Gets the number of gives before this one, as the counter is raised only on the next line:
    // the first payment after a reset passes 0, then waits as after 1. `onResourcesChanged` is not
    // raised for wallet payments.
    ResourcePtr payment = _currencyCollector.GetMoneyResource(
        requiredValue, resourceCollectedCounter, currency, stack.Position(), stack.Rotation());
    resourceTransferedTime = Time::Now() + paymentPacing.WaitAfter(++resourceCollectedCounter);
    return payment;
}

ResourcePtr CharacterResourceHolder::Give(int id, std::string_view taker) {
    // `AddVirtual` destroyed the item's view, so a new one is made at the stack for the taker to
    // receive.
    if (!_resources.IsPhysical(id)) {
        _resources[id]->InstantiateView()->GetNode()->SetPosition(stackHandler->Position());
    }

    ResourcePtr given = Extract(id, false);
    resourceTransferedTime = Time::Now() + itemPacing.WaitAfter(++resourceCollectedCounter);
    onResourcesChanged(given->GetData(), ChangeType::remove, taker);
    RequestInterstitialAt(0);
    return given;
}

ResourcePtr CharacterResourceHolder::Extract(int id, bool destroy) {
    // Fetched first, because after `RemoveAt` the id may name another item or none. The stack is
    // told before the collection for the same reason: both go by the same id.
    ResourcePtr item = _resources[id];
    if (_resources.IsPhysical(id)) {
        stackHandler->RemoveResourceInstanceFromStack(id);
    }
    _resources.RemoveAt(id);

    // If the item still named this holder, its next one would have another of its kind removed.
    if (const Ref<ResourceView> view = item->GetViewInstance()) {
        view->currentHolder = nullptr;
    }
    if (destroy) {
        item->DestroyView();
    }
    return item;
}

// Tests for equality, so with a capacity of 5 the request comes when the count becomes 5, not
// again for a sixth item let in by dynamic capacity. Virtual items are included in this count.
void CharacterResourceHolder::RequestInterstitialAt(int count) const {
    if (isPlayer && GetResourceCount() == count) {
        AdvertisingAdapter::ShowInterstitialAd();
    }
}

// Includes virtual items, but not what lies in the wallet.
int CharacterResourceHolder::CountOf(Ref<ResourceData> kind) const {
    int count = 0;
    for (int id = 0; id < GetResourceCount(); ++id) {
        count += _resources[id]->GetData() == kind ? 1 : 0;
    }
    return count;
}

void CharacterResourceHolder::SetBaseMaxResourcesCapacity(int capacity) {
    maxResourcesCapacityVariable.baseValue = capacity;
    ApplyMaxResourcesCapacity();
}

void CharacterResourceHolder::ApplyMaxResourcesCapacity() {
    // Follows the base only, so buffs raise the capacity without making columns taller. A base of
    // 1 gives 2, raised to 3; a base of 10 gives 11, unless the setting is lower. The setting is
    // applied last and wins even below 3.
    const int column = std::max(maxResourcesCapacityVariable.baseValue + 1, lowestColumn);
    stackHandler->SetMaxHeight(std::min(column, Settings::GetSettings()->maxHeightInStack));
}

// Unlocking turns both flags on, whatever they were before the lock.
void CharacterResourceHolder::SetResourcesLocked(bool state) {
    canGiveItems = !state;
    pickupItems = !state;
}

void CharacterResourceHolder::UpdateStackPosition(Vector3 direction) {
    stackHandler->UpdateStackPosition(direction);
}

void CharacterResourceHolder::AddLogsDebug(Ref<ResourceData> data, int count) {
    // This limit counts virtual items too and holds even while dynamic capacity is on.
    for (int added = 0; added < count && GetResourceCount() < maxResourcesCapacity(); ++added) {
        AddResource(data->CreateModel(), ResourceMoveType::linear);
    }
}

} // namespace game

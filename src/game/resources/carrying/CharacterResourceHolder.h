#pragma once

#include "game/resources/IResourcesHolder.h"
#include "game/resources/carrying/CharacterResourcesCollection.h"
#include "game/resources/carrying/CurrencyCollector.h"

#include <span>

namespace game {

class StackHandler;

/// A whole number made of a base and what buffs add to it.
struct Int2Variable {
    int baseValue = 0;
    int buffValue1 = 0;

    int amount() const { return baseValue + buffValue1; }
};

/// What a character carries, and how fast it gives it away: the first items leave slowly, and each
/// further one faster. The player's money and crystals go through to the wallet.
class CharacterResourceHolder final : public Component, public IResourcesHolder {
public:
    static void Describe(Type<CharacterResourceHolder>& type);

    /// Whether this is a character's holder, and that character is the player.
    static bool IsPlayers(Ref<IResourcesHolder> holder);

    bool AddResource(ResourcePtr resource, ResourceMoveType moveType) override;

    /// What was carried when the stage was stored, as `AddResource` takes it but with up to `most`
    /// items on the stack: what a boost or an advert made room for comes back, though it has ended.
    /// The items past `most` are left out with one warning, and the stack is laid out once.
    void RestoreResources(std::span<const ResourcePtr> resources, int most);

    /// Removes the lowest item of the same kind, which need not be this one.
    bool RemoveResource(ResourcePtr resource, bool destroy) override;
    bool RemoveResource(int id, bool destroy);
    void RemoveResources();

    /// A kind is given from the top of the stack, and "any" from its bottom.
    ResourcePtr TakeResource(Ref<ResourceData> resourceType, int requiredValue,
                             std::string_view taker) override;
    ResourcePtr TakeAnyResource(std::string_view taker) override;
    ResourcePtr TakeAnyFilteredResource(std::string_view taker,
                                        std::span<const Ref<ResourceData>> exceptionList) override;

    Ref<Component> GetComponent() override { return this; }

    int GetResourceCount() const { return _resources.Count(); }
    int GetResourceCount(bool onlyVirtual) const { return _resources.SeparateCount(onlyVirtual); }
    int CountOf(Ref<ResourceData> kind) const;
    bool HasResourceOfType(Ref<ResourceData> data) const { return CountOf(data) > 0; }
    const CharacterResourcesCollection& GetResourcesCollection() const { return _resources; }

    int maxResourcesCapacity() const { return maxResourcesCapacityVariable.amount(); }
    void SetBaseMaxResourcesCapacity(int capacity);

    /// Sets the height of the stack's columns from the base capacity.
    void ApplyMaxResourcesCapacity();

    /// While it is locked, nothing is picked up or given.
    void SetResourcesLocked(bool state);

    /// While it is on, there is no limit to what is carried.
    void SetDynamicCapacity(bool state) { _dynamicCapacity = state; }

    /// Makes the next delivery start slowly again.
    void ResetCollectCounter() { resourceCollectedCounter = 0; }

    void UpdateStackPosition(Vector3 direction);
    void AddLogsDebug(Ref<ResourceData> data, int count);

    Ref<StackHandler> stackHandler;
    bool isPlayer = false;

    /// For the owner to test before it offers an item.
    bool pickupItems = true;
    bool canGiveItems = true;
    bool collectMoneysToStorage = false;
    Int2Variable maxResourcesCapacityVariable;

    /// With the item's source, or its taker. Not raised for what goes through the wallet.
    Event<Ref<ResourceData>, ChangeType, std::string_view> onResourcesChanged;

private:
    void OnCreate() override { _currencyCollector.LoadMoneyData(); }
    void OnEnable() override { Roster<CharacterResourceHolder>::Join(*this); }
    void OnFrame() override;
    void OnDisable() override { Roster<CharacterResourceHolder>::Leave(*this); }

    bool GoesToWallet(const ResourceData& kind) const;
    bool HasRoomFor(const ResourceData& kind) const;
    void AddOffStack(const ResourcePtr& resource);
    void AddVirtual(const ResourcePtr& resource);
    void AddPhysical(const ResourcePtr& resource);
    void TakeOnStack(const ResourcePtr& resource);

    bool CanGiveNow() const { return canGiveItems && Time::Now() >= resourceTransferedTime; }
    ResourcePtr PayFromWallet(const ResourceData& kind, int requiredValue);
    ResourcePtr Give(int id, std::string_view taker);
    ResourcePtr Extract(int id, bool destroy);
    void RequestInterstitialAt(int count) const;

    CharacterResourcesCollection _resources;
    CurrencyCollector _currencyCollector;
    bool _dynamicCapacity = false;
    float _nextHapticTime = 0;

    /// The game time before which nothing more is given.
    float resourceTransferedTime = 0;
    int resourceCollectedCounter = 0;
};

} // namespace game

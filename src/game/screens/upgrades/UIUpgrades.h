#pragma once

#include "framework/screens/UIScreen.h"
#include "game/screens/upgrades/UIUpgradeSlot.h"

namespace game {

class UpgradeCollection;

/// The list of the upgrades that the player owns, where their further levels are bought.
class UIUpgrades final : public UIScreen {
public:
    struct UpgradeData {
        Ref<Upgrade> upgrade;
        Ref<UIUpgradeSlot> slot;
    };

    static void Describe(Type<UIUpgrades>& type);

    /// Makes a slot for every upgrade of the collection. Indices go by that order.
    void InitializeUpgrades(Ref<ICurrency> currency);

    void Show() override;
    void Hide() override;
    void ShowClick();

    /// From `Show` to `Hide`: it is still to be seen for a moment after that.
    bool IsOpen() const { return _isShowed; }

    void PurchaseUpgrade(int i);
    void PurchaseUpgradeRv(int upgradeIndex);

    /// Of those that can be paid for, owned or not.
    int GetAvailableUpgradesCount() const;

    /// Names must match exactly. All three give nothing for an upgrade that is not listed.
    Ref<Upgrade> GetUpgrade(std::string_view name) const;
    Ref<UIUpgradeSlot> GetUpgradeSlot(std::string_view upgradeName) const;
    const UpgradeData* GetUpgradeData(Ref<Upgrade> upgrade) const;

    void UpdateUpgradesAvailability() const;
    void UpdateUpgradeAvailability(int i) const;

    /// Shows the badge while something can be paid for.
    void ShowNotificationIfNeeded();

    /// Reports the advert offer, once for each opening.
    void SendRewardOffer();

private:
    void ShowOwnedSlots() const;
    void PopInSlots() const;
    static bool IsOwned(const Upgrade& upgrade);
    void FinishClosing();
    void OnAdvertEnded(bool rewarded) const;
    void OnWalletChanged() const;

    Ref<UpgradeCollection> _collection;
    Ref<Node> mainPanel;
    Ref<Node> slotsParent;
    Ref<Node> upgradeNotification;
    Ref<UIUpgradeSlot> _slotPrefab;

    std::vector<UpgradeData> upgrades;
    Ref<ICurrency> currencyInterface;
    bool _isShowed = false;
    bool _rewardOffered = false;
    bool _isBadgeOn = false;
    int WatchADUpgradeIndex = 0;
};

} // namespace game

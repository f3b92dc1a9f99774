/*
 * Builds a row for each upgrade in the collection, then runs the opening, the purchases and the
 * closing of the screen. InitializeUpgrades must come first: it stores the wallet and fills the
 * list whose indexes the click handlers carry. A purchase, by money or by advert, raises the level
 * and then refreshes every row, as one payment can change what the others can afford. Wallet
 * changes are passed over while the screen is closed, so Show refreshes the rows itself. The shown
 * flag lets a repeated Show or Hide do nothing, which keeps the locking of resources in pairs.
 */
#include "game/screens/upgrades/UIUpgrades.h"

#include "engine/platform/Haptics.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/audio/AudioHandler.h"
#include "framework/screens/UIManager.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/offers/popups/UITaxesPopup.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/screens/UIGame.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr const char* upgradesAdvertPlace = "ad_rewarded_upgrades";

constexpr float listOpenVolume = 0.5f;
constexpr float listOpenSeconds = 0.45f;
constexpr float listCloseSeconds = 0.4f;
constexpr float slotPopDelay = 0.25f;
constexpr float slotPopSeconds = 0.35f;
constexpr float priceCountSeconds = 0.5f;

constexpr float noticeShrinkSeconds = 0.3f;
constexpr float noticeSwellSeconds = 0.5f;
constexpr float noticeSwollenScale = 1.2f;

} // namespace

SKERRY_REGISTER(UIUpgrades);

void UIUpgrades::Describe(Type<UIUpgrades>& type) {
    type.Base<UIScreen>();
    type.Field("_collection", &UIUpgrades::_collection);
    type.Field("mainPanel", &UIUpgrades::mainPanel).Required();
    type.Field("slotsParent", &UIUpgrades::slotsParent).Required();
    type.Field("upgradeNotification", &UIUpgrades::upgradeNotification);
    type.Field("_slotPrefab", &UIUpgrades::_slotPrefab).Required();
    type.Operation("ShowClick", &UIUpgrades::ShowClick);
    type.Operation("PurchaseUpgrade", &UIUpgrades::PurchaseUpgrade);
    type.Operation("PurchaseUpgradeRv", &UIUpgrades::PurchaseUpgradeRv);
}

void UIUpgrades::InitializeUpgrades(Ref<ICurrency> currency) {
    currencyInterface = currency;
    currency->OnMoneysChanged.Add(this, &UIUpgrades::OnWalletChanged);

    for (const Ref<Upgrade>& upgrade : _collection->GetUpgradesCollection()) {
        // Taken before the row is added, so the first gets 0. The handlers below keep this index,
        // so rows must not be reordered or removed later.
        const int index = static_cast<int>(upgrades.size());
        const Ref<UIUpgradeSlot> slot = Instantiate(_slotPrefab, slotsParent);
        slot->GetNode()->SetName(upgrade->Name() + "Slot");
        slot->SetCurrentUpgrade(upgrade);
        slot->BuyButton()->onClick.Add(this, [this, index] { PurchaseUpgrade(index); });
        slot->AdvertButton()->onClick.Add(this, [this, index] { PurchaseUpgradeRv(index); });
        upgrades.push_back({upgrade, slot});
    }
    // Its first showing would otherwise create every slot's parts in a frame of play.
    GetNode()->CreateAhead();
}

void UIUpgrades::ShowClick() {
    AudioHandler::PlayClip("show_popup_click");
    Show();
}

void UIUpgrades::Show() {
    if (std::exchange(_isShowed, true)) {
        return;
    }

    // It may still be closing.
    tween::Kill(canvas);
    // Drops the shrink begun by Hide as well; its end would run FinishClosing and switch off the
    // screen just opened.
    tween::Kill(mainPanel);
    GetNode()->SetActive(false);

    // The slots of the upgrades not owned are put away before the screen shows, so that showing it
    // does not bring them into play only to take them out again.
    ShowOwnedSlots();
    UIScreen::Show();
    AudioHandler::PlayClip("shop_pop", listOpenVolume);
    UIManager::GetModule<UIGame>()->HideUpgrades();
    UIManager::GetModule<UITaxesPopup>()->HideTaxesButton();
    // Held until Hide releases it.
    PlayerBehaviour::Get()->host->resourceHolder()->SetResourcesLocked(true);

    if (upgradeNotification && upgradeNotification->IsActiveSelf()) {
        tween::Kill(upgradeNotification);
        upgradeNotification->SetActive(false);
        // Kept in step with the badge, so that ShowNotificationIfNeeded can raise it again after
        // the screen closes.
        _isBadgeOn = false;
    }

    tween::Scale(mainPanel, 1, listOpenSeconds).From(0).SetEase(tween::Ease::OutBack);
    PopInSlots();

    // Cleared at each opening, so that an offer is tracked once per showing.
    _rewardOffered = false;
    SendRewardOffer();
    UpdateUpgradesAvailability();
}

void UIUpgrades::ShowOwnedSlots() const {
    for (const auto& [upgrade, slot] : upgrades) {
        slot->GetNode()->SetActive(IsOwned(*upgrade));
    }
}

void UIUpgrades::PopInSlots() const {
    // The rows start after 0.25 seconds, while the panel is still growing for its 0.45, so the two
    // movements overlap.
    for (const auto& [upgrade, slot] : upgrades) {
        if (IsOwned(*upgrade)) {
            tween::Scale(slot->GetNode(), 1, slotPopSeconds)
                .From(0)
                .SetDelay(slotPopDelay)
                .SetEase(tween::Ease::OutBack);
        }
    }
}

bool UIUpgrades::IsOwned(const Upgrade& upgrade) {
    // Level 0 means not owned yet; such an upgrade has a row, but it stays hidden.
    return upgrade.GetLevel() > 0;
}

void UIUpgrades::Hide() {
    if (!std::exchange(_isShowed, false)) {
        return;
    }

    AudioHandler::PlayClip("popup_close");
    UIScreen::Hide();
    // Released as the closing starts, while the other screens' buttons wait 0.4 seconds for
    // FinishClosing.
    PlayerBehaviour::Get()->host->resourceHolder()->SetResourcesLocked(false);

    tween::Kill(mainPanel);
    tween::Scale(mainPanel, 0, listCloseSeconds)
        .SetEase(tween::Ease::InOutSine)
        .OnComplete({this, &UIUpgrades::FinishClosing});
}

void UIUpgrades::FinishClosing() {
    UIManager::GetModule<UIGame>()->ShowUpgrades();
    UIManager::GetModule<UITaxesPopup>()->ShowTaxesButton();
    GetNode()->SetActive(false);
}

void UIUpgrades::SendRewardOffer() {
    // The exchange tests and sets the flag in one step, so further calls in the same showing send
    // nothing.
    if (!std::exchange(_rewardOffered, true)) {
        ZorvanKit::trackRewardedOffer(upgradesAdvertPlace);
    }
}

void UIUpgrades::PurchaseUpgrade(int i) {
    const auto& [upgrade, slot] = upgrades.at(i);
    // The price and currency belong to the current grade, so both are read before LevelUp moves on
    // to the next.
    const int price = upgrade->GetCurrentUpgradePrice();
    const MoneyType currency = upgrade->GetCurrentGradeCurrency();
    // Tested here as well as on the button, since this is also an operation that can be called by
    // name. A price equal to the balance goes through.
    if (upgrade->IsMaxLevelReached() || price > currencyInterface->GetMoneys(false, currency)) {
        return;
    }

    AudioHandler::PlayClip("shop_upgrade");
    currencyInterface->RemoveMoneys(price, false, currency, priceCountSeconds, "buy_upgrade");
    upgrade->LevelUp();
    slot->PlayLevelUpEffect();
    Haptics::Impulse(HapticStrength::Light);
    // Must follow LevelUp: a refresh set off by the payment itself would still have shown the old
    // level.
    UpdateUpgradesAvailability();
}

void UIUpgrades::PurchaseUpgradeRv(int upgradeIndex) {
    // Keeps the same upgrade from being bought with money while its advert runs.
    upgrades.at(upgradeIndex).slot->BuyButton()->SetInteractable(false);
    // The advert's callback brings only its result, so the row is remembered here.
    WatchADUpgradeIndex = upgradeIndex;
    AdvertisingAdapter::ShowRewardedAd({this, &UIUpgrades::OnAdvertEnded}, upgradesAdvertPlace);
}

void UIUpgrades::OnAdvertEnded(bool rewarded) const {
    const Ref<Upgrade> upgrade = upgrades.at(WatchADUpgradeIndex).upgrade;
    // The level is tested when the advert ends, not when it starts, so a reward cannot push it
    // past the top.
    if (rewarded && !upgrade->IsMaxLevelReached()) {
        upgrade->LevelUp();
        Haptics::Impulse(HapticStrength::Light);
    }
    // Needed without a reward too, since it gives the buy button back its proper state.
    UpdateUpgradesAvailability();
}

void UIUpgrades::OnWalletChanged() const {
    if (_isShowed) {
        UpdateUpgradesAvailability();
    }
}

void UIUpgrades::UpdateUpgradesAvailability() const {
    for (int index = 0; index < std::ssize(upgrades); ++index) {
        UpdateUpgradeAvailability(index);
    }
}

void UIUpgrades::UpdateUpgradeAvailability(int i) const {
    const Ref<UIUpgradeSlot> slot = upgrades.at(i).slot;
    slot->UpdateDescriptionAndLevel();
    slot->UpdatePrice(*currencyInterface);
}

int UIUpgrades::GetAvailableUpgradesCount() const {
    return static_cast<int>(std::ranges::count_if(upgrades, [this](const UpgradeData& entry) {
        // Asks the upgrade and the wallet rather than the widgets, so the count holds while the
        // screen is closed.
        return entry.slot->IsUpgradeAvailable(*currencyInterface);
    }));
}

Ref<Upgrade> UIUpgrades::GetUpgrade(std::string_view name) const {
    const auto found = std::ranges::find_if(
        upgrades, [name](const UpgradeData& entry) { return entry.upgrade->Name() == name; });
    // Names must match exactly; an unknown one gives null.
    return found != upgrades.end() ? found->upgrade : nullptr;
}

Ref<UIUpgradeSlot> UIUpgrades::GetUpgradeSlot(std::string_view upgradeName) const {
    // An unknown name passes null on to GetUpgradeData, which finds no entry for it, so the result
    // is null as well.
    const UpgradeData* entry = GetUpgradeData(GetUpgrade(upgradeName));
    return entry != nullptr ? entry->slot : nullptr;
}

const UIUpgrades::UpgradeData* UIUpgrades::GetUpgradeData(Ref<Upgrade> upgrade) const {
    const auto found = std::ranges::find(upgrades, upgrade, &UpgradeData::upgrade);
    // Points into the list itself, so it must not be kept across a call to InitializeUpgrades,
    // which may move the entries.
    return found != upgrades.end() ? &*found : nullptr;
}

void UIUpgrades::ShowNotificationIfNeeded() {
    const Ref<Node> badge = upgradeNotification;
    const bool isWanted = GetAvailableUpgradesCount() > 0;
    // Only a change gets past this line. If the count goes from 2 to 3, the badge is wanted before
    // and after, and its tweens run on undisturbed. Without a badge the flag is not touched.
    if (!badge || std::exchange(_isBadgeOn, isWanted) == isWanted) {
        return;
    }

    // Stops the endless swelling before a shrink, and stops a shrink before a new showing, where
    // its end would switch the badge off.
    tween::Kill(badge);
    if (!isWanted) {
        tween::Scale(badge, 0, noticeShrinkSeconds).OnComplete({badge, [badge] {
                                                                    badge->SetActive(false);
                                                                }});
        return;
    }

    badge->SetActive(true);
    tween::Scale(badge, 1, noticeSwellSeconds).From(0).SetEase(tween::Ease::OutBack);
    // The delay equals the length of the first tween, so the two do not work on the scale
    // together. The badge reaches 1 after half a second and then swings between 1 and 1.2.
    tween::Scale(badge, noticeSwollenScale, noticeSwellSeconds)
        .SetDelay(noticeSwellSeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

} // namespace game

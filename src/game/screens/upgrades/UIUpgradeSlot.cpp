/*
 * Draws one upgrade's row and tells whether its next level can be paid for; the purchase itself is
 * left to whoever hooks up the buttons. SetCurrentUpgrade must run before the update methods,
 * which read the upgrade without a null check. The wallet is passed in at each call, so the row is
 * only as fresh as its last UpdatePrice. The locked flag also counts in that check, so a change of
 * lock reaches the buy button at the next UpdatePrice.
 */
#include "game/screens/upgrades/UIUpgradeSlot.h"

#include "engine/base/Text.h"
#include "framework/functions/Utilities.h"
#include "framework/localization/LocalizationModule.h"
#include "game/resources/MoneyResourceData.h"

namespace game {
namespace {

constexpr float slotLevelPunch = 0.2f;
constexpr float slotLevelPunchSeconds = 0.5f;
constexpr int slotLevelVibrations = 3;

/// Of the images that the buy button's access controller sets.
constexpr std::size_t currencyImage = 1;

} // namespace

SKERRY_REGISTER(UIUpgradeSlot);

void UIUpgradeSlot::SlotColor::Describe(Type<SlotColor>& type) {
    type.Field("color", &SlotColor::color);
    type.Field("backgroundSprite", &SlotColor::backgroundSprite);
}

void UIUpgradeSlot::Describe(Type<UIUpgradeSlot>& type) {
    type.Field("_canvasGroup", &UIUpgradeSlot::_canvasGroup).Required();
    type.Field("_localizationLvlKey", &UIUpgradeSlot::_localizationLvlKey);
    type.Field("_localizationShopInfo1Key", &UIUpgradeSlot::_localizationShopInfo1Key);
    type.Field("_localizationShopInfo2Key", &UIUpgradeSlot::_localizationShopInfo2Key);
    type.Field("normalButton", &UIUpgradeSlot::normalButton).Required();
    type.Field("normalGroup", &UIUpgradeSlot::normalGroup).Required();
    type.Field("upgradePrice", &UIUpgradeSlot::upgradePrice).Required();
    type.Field("moneyIcon", &UIUpgradeSlot::moneyIcon).Required();
    type.Field("_buttonAccessController", &UIUpgradeSlot::_buttonAccessController).Required();
    type.Field("adButton", &UIUpgradeSlot::adButton).Required();
    type.Field("adGroup", &UIUpgradeSlot::adGroup).Required();
    type.Field("maxIcon", &UIUpgradeSlot::maxIcon).Required();
    type.Field("upgradeName", &UIUpgradeSlot::upgradeName).Required();
    type.Field("_shopInfoText1", &UIUpgradeSlot::_shopInfoText1).Required();
    type.Field("_shopInfoText2", &UIUpgradeSlot::_shopInfoText2).Required();
    type.Field("backgroundImage", &UIUpgradeSlot::backgroundImage).Required();
    type.Field("icon", &UIUpgradeSlot::icon).Required();
    type.Field("_slotsColors", &UIUpgradeSlot::_slotsColors);
    type.Field("_levelPanel", &UIUpgradeSlot::_levelPanel).Required();
    type.Field("_levelText", &UIUpgradeSlot::_levelText).Required();
    type.Field("levelText", &UIUpgradeSlot::levelText).Required();
    type.Field("_levelUpFX", &UIUpgradeSlot::_levelUpFX).Required();
    type.Field("lockedText", &UIUpgradeSlot::lockedText).Required();
    type.Field("lockedPanel", &UIUpgradeSlot::lockedPanel).Required();
    type.Field("unlockedPanel", &UIUpgradeSlot::unlockedPanel).Required();
}

void UIUpgradeSlot::OnCreate() {
    moneySprite = MoneyResourceData::Get()->GetUISprite();
    // The controller rewrites its images when its state changes, so it must know the money sprite
    // too, or the next change would bring back the old one. The list needs at least two entries,
    // since at() throws on a shorter one.
    _buttonAccessController->imagesToSet.at(currencyImage).normalSprite = moneySprite;
    moneyIcon->sprite = moneySprite;
}

void UIUpgradeSlot::SetCurrentUpgrade(Ref<Upgrade> upgrade) {
    _upgrade = upgrade;
    icon->sprite = upgrade->icon;
    upgradeName->SetText(LocalizationUtilities::GetValue(upgrade->localizationNameKey,
                                                         text::ToUpper(upgrade->Name())));

    const auto colors = std::ranges::find(_slotsColors, upgrade->cardColor, &SlotColor::color);
    // A colour without an entry leaves the background as it was.
    if (colors != _slotsColors.end()) {
        backgroundImage->sprite = colors->backgroundSprite;
    }
}

void UIUpgradeSlot::UpdateDescriptionAndLevel() const {
    const auto lookUp = LocalizationUtilities::GetValue;
    const int level = _upgrade->GetLevel();

    _shopInfoText1->SetText(fmt::format("{} <color=#66BBEE>+{}</color>",
                                        lookUp(_localizationShopInfo1Key, "Current"),
                                        _upgrade->GetUpgradeValueString(level, 0, 0)));
    // At level 3 the first line gives the value for 3 and this one the value for 4. At the top
    // level there is no next value, so the line is emptied.
    _shopInfoText2->SetText(_upgrade->IsMaxLevelReached()
                                ? ""
                                : fmt::format("{} <color=#F2AE6A>+{}</color>",
                                              lookUp(_localizationShopInfo2Key, "Next LVL"),
                                              _upgrade->GetUpgradeValueString(level + 1, 0, 0)));
    _levelText->SetText(lookUp(_localizationLvlKey, "LVL"));
    levelText->SetText(std::to_string(level));
}

void UIUpgradeSlot::UpdatePrice(const ICurrency& currency) const {
    const bool isTopped = _upgrade->IsMaxLevelReached();
    // At the top level both ways to buy give place to the icon.
    normalGroup->SetActive(!isTopped);
    adGroup->SetActive(!isTopped);
    maxIcon->GetNode()->SetActive(isTopped);

    _buttonAccessController->SetButtonState(IsUpgradeAvailable(currency));
    // Set directly as well, because the controller returns early when its own state has not
    // changed. UIUpgrades switches this button off behind the controller's back while an advert
    // runs, and this line is what brings it back.
    BuyButton()->SetInteractable(IsUpgradeAvailable(currency));
    upgradePrice->SetText(Utilities::GetFormatedMoneysText(_upgrade->GetCurrentUpgradePrice()));

    const bool costsMoney = _upgrade->GetCurrentGradeCurrency() == MoneyType::MainCurrency;
    // Comes after SetButtonState, which writes sprites of its own to the controller's images.
    moneyIcon->sprite = costsMoney ? moneySprite : ResourceData::Named("Crystal")->GetIcon();
}

bool UIUpgradeSlot::IsUpgradeAvailable(const ICurrency& currency) const {
    // A balance equal to the price is enough: a price of 100 can be paid with 100. The balance is
    // read in the currency of the current grade, which need not be the main one.
    return !_isLocked && !_upgrade->IsMaxLevelReached() &&
           _upgrade->GetCurrentUpgradePrice() <=
               currency.GetMoneys(false, _upgrade->GetCurrentGradeCurrency());
}

void UIUpgradeSlot::PlayLevelUpEffect() const {
    tween::Kill(_levelPanel);
    // A punch cut short leaves the panel at an odd scale, and quick purchases would build on it
    // without this reset.
    _levelPanel->SetLocalScale(1);
    tween::PunchScale(_levelPanel, slotLevelPunch, slotLevelPunchSeconds, slotLevelVibrations);
    _levelUpFX->Play();
}

void UIUpgradeSlot::SetLocked(bool locked, const std::string& lockText) {
    // An empty text keeps whatever the label said before.
    if (locked && !lockText.empty()) {
        lockedText->SetText(lockText);
    }
    lockedPanel->SetActive(locked);
    unlockedPanel->SetActive(!locked);
    _isLocked = locked;
}

} // namespace game

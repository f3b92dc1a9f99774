/*
 * Ties an upgrade to the widgets of its row. The widgets come from the described fields and the
 * upgrade from SetCurrentUpgrade, while the click handlers are added from outside through the two
 * button getters. The row keeps no wallet, so callers hand one in for each price check.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/screens/rewards/ButtonAccessController.h"

namespace game {

/// One upgrade's row on the upgrades screen.
class UIUpgradeSlot final : public Component {
public:
    // Pairs a card colour with its background; the first entry that matches is used.
    struct SlotColor {
        static void Describe(Type<SlotColor>& type);

        Upgrade::UpgradeColor color = Upgrade::UpgradeColor::blue;
        Ref<Sprite> backgroundSprite;
    };

    static void Describe(Type<UIUpgradeSlot>& type);

    // Must be called before the other methods that show or price the upgrade.
    void SetCurrentUpgrade(Ref<Upgrade> upgrade);
    // Needs no wallet, as it reads the upgrade alone.
    void UpdateDescriptionAndLevel() const;

    /// Shows what the next level costs, and greys the button when that cannot be paid.
    void UpdatePrice(const ICurrency& currency) const;

    /// Whether its next level can be bought now.
    bool IsUpgradeAvailable(const ICurrency& currency) const;

    void PlayLevelUpEffect() const;

    // The text matters only when locking.
    void SetLocked(bool locked, const std::string& lockText);
    // Works on the whole group and leaves each button's own state as it was.
    void SetInteractive(bool active) const { _canvasGroup->interactable = active; }

    Ref<Button> BuyButton() const { return normalButton->GetButton(); }
    Ref<Button> AdvertButton() const { return adButton->GetButton(); }

private:
    void OnCreate() override;

    Ref<FadeGroup> _canvasGroup;
    std::string _localizationLvlKey;
    std::string _localizationShopInfo1Key;
    std::string _localizationShopInfo2Key;

    Ref<PerfectButtonAnimation> normalButton;
    Ref<Node> normalGroup;
    Ref<TextLabel> upgradePrice;
    Ref<UiImage> moneyIcon;
    // Its second image is the one that shows the currency.
    Ref<ButtonAccessController> _buttonAccessController;
    Ref<PerfectButtonAnimation> adButton;
    Ref<Node> adGroup;
    Ref<UiImage> maxIcon;

    Ref<TextLabel> upgradeName;
    Ref<TextLabel> _shopInfoText1;
    Ref<TextLabel> _shopInfoText2;
    Ref<UiImage> backgroundImage;
    Ref<UiImage> icon;
    std::vector<SlotColor> _slotsColors;

    Ref<Node> _levelPanel;
    Ref<TextLabel> _levelText; ///< The word.
    Ref<TextLabel> levelText;  ///< The number.
    Ref<ParticleSystem> _levelUpFX;

    Ref<TextLabel> lockedText;
    Ref<Node> lockedPanel;
    Ref<Node> unlockedPanel;

    // Null until SetCurrentUpgrade.
    Ref<Upgrade> _upgrade;
    // Makes IsUpgradeAvailable false whatever the wallet holds.
    bool _isLocked = false;
    // Taken once in OnCreate, to put the money icon back after a grade priced in another currency.
    Ref<Sprite> moneySprite;
};

} // namespace game

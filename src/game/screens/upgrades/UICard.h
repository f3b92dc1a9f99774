#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// One upgrade on offer at a level-up: free, or as a second pick for an advert.
class UICard final : public Component {
public:
    struct CardColor {
        static void Describe(Type<CardColor>& type);

        Upgrade::UpgradeColor color = Upgrade::UpgradeColor::blue;
        Ref<Sprite> backgroundSprite;
        Ref<Sprite> levelSprite;
        Color fxColor;
    };

    static void Describe(Type<UICard>& type);

    /// Pops it in, so much later.
    void FillInfo(Ref<Upgrade> upgrade, float showDelay);

    /// Writes the upgrade's value now in place of {@x}, and its next in place of {@y}. A number
    /// beside the letter, as in {@x + 5}, is added.
    std::string FormatDescription(std::string_view raw) const;

    /// Whether a tap asks for an advert first.
    void ShowRewardButton(bool state);

    void PickUpgrade(bool rv);
    void PickUpgradeForRV();

    void PlayPickFX() const;
    void SetOverlay(bool state) const;
    void HideCard();
    bool Hidden() const { return _hidden; }

private:
    /// Null when there is none for the upgrade's colour.
    const CardColor* Colors() const;
    void PopIn(float delay) const;

    Ref<UiImage> _icon;
    Ref<UiImage> _background;
    Ref<UiImage> _levelIcon;
    Ref<TextLabel> _header;
    Ref<TextLabel> _description;
    Ref<TextLabel> _level;
    Ref<TextLabel> _levelText;
    Ref<RectTransform> _cardPanel;
    Ref<ParticleSystem> _pickFX;
    Ref<Canvas> _canvas;
    Ref<Button> _mainButton;
    Ref<UiImage> _rvImage;
    std::vector<CardColor> _cardColors;

    bool _hidden = false;
    Ref<Upgrade> _upgrade;
};

} // namespace game

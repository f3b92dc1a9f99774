/*
 * Shows one upgrade on a card and carries out its pick. FillInfo must come first: it sets the
 * upgrade that the formatting and the pick read, clears the hidden flag and wires the button for a
 * free pick. ShowRewardButton can then turn the tap into a request for an advert. Both ways end in
 * PickUpgrade, which raises the level, saves, and tells the screen above it. HideCard sets the
 * flag that turns away late taps.
 */
#include "game/screens/upgrades/UICard.h"

#include "engine/base/Text.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/screens/upgrades/UIUpgradesCards.h"

namespace game {
namespace {

constexpr float cardPopSeconds = 0.35f;
constexpr float cardOvershoot = 2;
constexpr float cardShrinkSeconds = 0.25f;
constexpr float cardRestHeight = 20;
constexpr float cardBobHeight = 5;
constexpr float cardBobDelay = 0.4f;
constexpr float cardBobSeconds = 1;
constexpr int cardOverlayOrder = 500;

} // namespace

SKERRY_REGISTER(UICard);

void UICard::CardColor::Describe(Type<CardColor>& type) {
    type.Field("color", &CardColor::color);
    type.Field("backgroundSprite", &CardColor::backgroundSprite);
    type.Field("levelSprite", &CardColor::levelSprite);
    type.Field("fxColor", &CardColor::fxColor);
}

void UICard::Describe(Type<UICard>& type) {
    type.Field("_icon", &UICard::_icon).Required();
    type.Field("_background", &UICard::_background).Required();
    type.Field("_levelIcon", &UICard::_levelIcon).Required();
    type.Field("_header", &UICard::_header).Required();
    type.Field("_description", &UICard::_description).Required();
    type.Field("_level", &UICard::_level).Required();
    type.Field("_levelText", &UICard::_levelText).Required();
    type.Field("_cardPanel", &UICard::_cardPanel).Required();
    type.Field("_pickFX", &UICard::_pickFX).Required();
    type.Field("_canvas", &UICard::_canvas).Required();
    type.Field("_mainButton", &UICard::_mainButton).Required();
    type.Field("_rvImage", &UICard::_rvImage).Required();
    type.Field("_cardColors", &UICard::_cardColors);
}

void UICard::FillInfo(Ref<Upgrade> upgrade, float showDelay) {
    const auto lookUp = LocalizationUtilities::GetValue;
    _hidden = false;
    // Set before the texts and sprites, since FormatDescription and Colors both read it.
    _upgrade = upgrade;
    // HideCard leaves the node inactive once its shrink is done.
    GetNode()->SetActive(true);

    _header->SetText(lookUp(upgrade->localizationNameKey, text::ToUpper(upgrade->Name())));
    _description->SetText(
        FormatDescription(lookUp(upgrade->localizationDescriptionKey, upgrade->description)));
    // Shows the level that the pick would bring: an upgrade at level 2 reads 3.
    _level->SetText(std::to_string(upgrade->GetLevel() + 1));
    _levelText->SetText(lookUp(upgrade->localizationLvlKey, "LVL"));
    _icon->sprite = upgrade->icon;
    // With no entry for the colour, the card keeps the sprites it has.
    if (const CardColor* colors = Colors()) {
        _background->sprite = colors->backgroundSprite;
        _levelIcon->sprite = colors->levelSprite;
    }

    PopIn(showDelay);
    // Puts back the free tap, in case the card last asked for an advert.
    ShowRewardButton(false);
}

const UICard::CardColor* UICard::Colors() const {
    const auto found = std::ranges::find(_cardColors, _upgrade->cardColor, &CardColor::color);
    return found != _cardColors.end() ? &*found : nullptr;
}

void UICard::PopIn(float delay) const {
    // Also drops a shrink begun by HideCard, whose end would switch the node off again.
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 1, cardPopSeconds)
        .From(0)
        .SetDelay(delay)
        .SetEase(tween::Ease::OutBack, cardOvershoot);

    tween::Kill(_cardPanel);
    // The killed bob may have stopped partway, so the panel starts again from its rest height. It
    // then swings between 20 and 25 without end.
    _cardPanel->SetAnchoredPosition({0, cardRestHeight});
    tween::AnchoredMoveY(_cardPanel, cardRestHeight + cardBobHeight, cardBobSeconds)
        .SetDelay(delay + cardBobDelay)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

std::string UICard::FormatDescription(std::string_view raw) const {
    // Both braces become the same separator, so each token ends up in a piece of its own: "Adds
    // {@x + 5} gold" gives "Adds ", "@x + 5" and " gold". Joining the pieces drops the braces.
    const std::vector<std::string> pieces = text::Split(text::Replace(raw, "}", "{"), '{');
    std::string result = text::Join(pieces, "");

    const auto fillIn = [&](std::string_view token, int level) {
        const auto piece = std::ranges::find_if(
            pieces, [token](const std::string& each) { return text::Contains(each, token); });
        if (piece == pieces.end()) {
            return;
        }

        // Taking the token and the spaces out of "@x + 5" leaves "+5" as the number to parse. A
        // bare "@x" leaves nothing, which counts as 0.
        const std::string rest = text::Replace(text::Replace(*piece, token, ""), " ", "");
        const std::string value =
            _upgrade->GetUpgradeValueString(level, text::ParseFloat(rest).value_or(0), 0);
        // The whole piece is replaced, not just the token, so the "+ 5" goes from the text too.
        result = text::Replace(result, *piece, "<color=yellow>" + value + "</color>");
    };
    fillIn("@x", _upgrade->GetLevel());
    fillIn("@y", _upgrade->GetLevel() + 1);
    return result;
}

void UICard::ShowRewardButton(bool state) {
    _rvImage->GetNode()->SetActive(state);
    // The button must hold one handler at a time; without the clearing, a card filled twice would
    // pick twice on one tap.
    _mainButton->onClick.Clear();

    if (state) {
        tween::Fade(_rvImage, 1, cardPopSeconds).From(0.0f);
        _mainButton->onClick.Add(this, &UICard::PickUpgradeForRV);
    } else {
        _mainButton->onClick.Add(this, [this] { PickUpgrade(false); });
    }
}

void UICard::PickUpgrade(bool rv) {
    // A picked card can still be hit while it shrinks away.
    if (_hidden) {
        return;
    }

    _upgrade->LevelUp();
    tween::Kill(_cardPanel);
    Haptics::Impulse(HapticStrength::Medium);
    PlayPickFX();
    UpgradesLevelService::Get()->UnlockUpgradeCard(_upgrade);

    // The level is stored already, so the pick must be too.
    User::GetData()->SaveData();

    const Ref<UIUpgradesCards> screen = FindInParents<UIUpgradesCards>();
    // A pick paid for by an advert closes the screen outright, while a free one leaves the next
    // step to the screen.
    if (rv) {
        screen->Hide();
    } else {
        screen->OnClickCard(this);
    }
}

void UICard::PickUpgradeForRV() {
    const auto onResult = [this](bool rewarded) {
        if (rewarded) {
            PickUpgrade(true);
        }
    };
    if (!_hidden) {
        AdvertisingAdapter::ShowRewardedAd({this, onResult}, "ad_rewarded_card");
    }
}

void UICard::PlayPickFX() const {
    if (const CardColor* colors = Colors()) {
        // The colour is set before Play, so that it is in place for the first particles. With no
        // entry for the upgrade's colour, the effects keep their own.
        for (const Ref<ParticleSystem>& effect : _pickFX->FindAllInChildren<ParticleSystem>()) {
            effect->startColor = colors->fxColor;
        }
    }
    _pickFX->Play();
}

void UICard::SetOverlay(bool state) const {
    _canvas->overrideSorting = state;
    _canvas->order = cardOverlayOrder;
}

void UICard::HideCard() {
    // Set at once, though the node stays active for the quarter of a second that the shrink takes.
    _hidden = true;
    // A pop-in still running would work on the same scale as the shrink.
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, cardShrinkSeconds).OnComplete({this, [this] {
                                                                  GetNode()->SetActive(false);
                                                              }});
}

} // namespace game

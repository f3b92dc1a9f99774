/*
 * Runs one round of card picking, from the deal to the close. A free pick locks the canvas and
 * then either closes the screen or, after a short wait, turns the cards that are left into a
 * second offer with reward buttons. Both ways end in `Hide`, which waits a moment before `FadeOut`
 * reports the close through `onScreenClose`. The steps read the cards' own active and hidden
 * states to tell which of them are in play.
 */
#include "game/screens/upgrades/UIUpgradesCards.h"

#include "engine/ui/UiTweens.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/user/UserSession.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float choicePanelScale = 1.1f;
constexpr float choicePanelSeconds = 0.35f;
constexpr float choicePanelOvershoot = 2;
constexpr float dealGap = 0.15f;
constexpr float oneMoreDelay = 0.35f;
constexpr float choiceCloseDelay = 0.4f;

} // namespace

SKERRY_REGISTER(UIUpgradesCards);

void UIUpgradesCards::Describe(Type<UIUpgradesCards>& type) {
    type.Base<UIScreen>();
    type.Field("_cards", &UIUpgradesCards::_cards).Required();
    type.Field("_mainPanel", &UIUpgradesCards::_mainPanel).Required();
    type.Field("_localizationHeaderKey", &UIUpgradesCards::_localizationHeaderKey);
    type.Field("_localizationOneMoreKey", &UIUpgradesCards::_localizationOneMoreKey);
    type.Field("_headerText", &UIUpgradesCards::_headerText).Required();
    type.Field("_nothanksText", &UIUpgradesCards::_nothanksText).Required();
    type.Operation("CloseWithoutReward", &UIUpgradesCards::CloseWithoutReward);
}

void UIUpgradesCards::Show(std::span<const Ref<Upgrade>> upgrades) {
    UIScreen::Show();
    _headerText->SetText(LocalizationUtilities::GetValue(_localizationHeaderKey, "CHOOSE UPGRADE"));
    _nothanksText->GetNode()->SetActive(false);
    tween::Scale(_mainPanel, choicePanelScale, choicePanelSeconds)
        .From(0)
        .SetEase(tween::Ease::OutBack, choicePanelOvershoot);

    // Cards beyond the offer stay switched off, which `CanOfferOneMore` relies on when it counts
    // the active ones. With three upgrades the deal delays are 0, 0.15 and 0.3 seconds.
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        _cards[index]->GetNode()->SetActive(false);
        if (index < upgrades.size()) {
            _cards[index]->FillInfo(upgrades[index], static_cast<float>(index) * dealGap);
        }
    }

    // An empty deal still takes the normal way out, so whoever waits for `onScreenClose` is told.
    if (upgrades.empty()) {
        Hide();
    }
}

void UIUpgradesCards::OnClickCard(Ref<UICard> card) {
    canvas->interactable = false;
    if (!CanOfferOneMore()) {
        CloseWithoutReward(card);
        return;
    }

    const auto offerOneMore = [this, card] {
        // The picked card hides first, so that `ShowRewardCards` passes over it by its `Hidden`
        // check.
        card->HideCard();
        ShowRewardCards();
    };
    tween::AfterRealTime(oneMoreDelay, {this, offerOneMore});
}

bool UIUpgradesCards::CanOfferOneMore() const {
    // The picked card is still active and counted here, so a count above one means that another is
    // left to offer.
    const auto dealt = std::ranges::count_if(
        _cards, [](const Ref<UICard>& card) { return card->GetNode()->IsActiveSelf(); });
    return dealt > 1 && UserSession::InternetConnection() &&
           ZorvanKit::gameConfig().enable_cards_reward == 1;
}

void UIUpgradesCards::ShowRewardCards() {
    _headerText->SetText(LocalizationUtilities::GetValue(_localizationOneMoreKey, "ONE MORE?"));
    canvas->interactable = true;
    _nothanksText->GetNode()->SetActive(true);
    tween::Fade(_nothanksText, 1, choicePanelSeconds).From(0.0f);

    for (const Ref<UICard>& card : _cards) {
        if (!card->Hidden()) {
            card->ShowRewardButton(true);
        }
    }
}

void UIUpgradesCards::CloseWithoutReward(Ref<UICard> card) {
    CloseOtherCards(card);
    Hide();
}

void UIUpgradesCards::CloseOtherCards(Ref<UICard> card) const {
    for (const Ref<UICard>& other : _cards) {
        if (other != card) {
            other->HideCard();
        }
    }
}

void UIUpgradesCards::Hide() {
    canvas->interactable = false;
    tween::Kill(_nothanksText);
    // A second call during the wait keeps the first timer, so that one closing is not reported
    // twice.
    if (!_closing.IsActive()) {
        _closing = tween::AfterRealTime(choiceCloseDelay, {this, &UIUpgradesCards::FadeOut});
    }
}

void UIUpgradesCards::FadeOut() {
    if (IsShown()) {
        tween::Fade(canvas, 0, fadeSeconds)
            .From(1.0f)
            .SetRealTime()
            .OnComplete({this, [this] { GetNode()->SetActive(false); }});
    }
    // Reported whether or not the screen is still shown; the check above covers just the fade and
    // switching off the node.
    onScreenClose();
    tween::Scale(_mainPanel, 0, choicePanelSeconds);
}

} // namespace game

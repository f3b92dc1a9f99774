/*
 * Decides which buttons the shop shows for the current page, which of them animate, and when the
 * locked text or the custom button takes their place. UpdateButtons works from currentCategory and
 * currentPage, so both have to be set before it is called. Selecting a slot for its video leads to
 * RequestCustomButton, which hides the usual buttons. They return through HideCustomButton, whose
 * fade ends in FinishHidingCustomButton and so in UpdateButtons again.
 */
#include "engine/ui/UiTweens.h"
#include "game/skins/UIPreviewsHandler.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopSlot.h"

namespace game {
namespace {

constexpr float textFadeSeconds = 0.35f;
constexpr float buttonsHideSeconds = 0.3f;
constexpr float buttonsShowSeconds = 0.35f;
constexpr float customButtonSeconds = 0.35f;

using ButtonsType = UIShop::ShopPage::ButtonsType;

void ShowButton(const Ref<Nerith::Core::PerfectButtonAnimation>& button, bool show) {
    button->GetNode()->SetActive(show);
}

} // namespace

void UIShop::UpdateButtons() {
    // PageCount is tested first, so GetActualPage is not asked for a page of an empty category. A
    // page whose UI is not built yet leaves the buttons as they are.
    if (PageCount() == 0 || !GetActualPage().pageUI) {
        return;
    }
    HideCustomButton();
    UnselectCurrentVideoPreview();

    const ShopPage& page = GetActualPage();
    if (page.buttonsType == ButtonsType::Hidden) {
        buyButton->StopAnimation();
        HideButtons(true);
        if (lockedText->color.a < 1) {
            FadeLockedText(1);
        }
        return;
    }

    ShowAdvertButtons(page);
    const std::vector<Ref<UIShopSlot>> slots = GetPageSlots(currentCategory, currentPage);
    const bool anyForSale = std::ranges::any_of(
        slots, [](const Ref<UIShopSlot>& slot) { return slot->IsAvailableToBuy(); });
    if (anyForSale) {
        priceText->SetText(std::to_string(page.GetActualPrice()));
    }
    // A page that is not Hidden can still have no slot that passes IsAvailableToBuy. The group
    // then fades out without the locked text coming up.
    HideButtons(!anyForSale);
    AnimateBuyButtons(page);
}

void UIShop::ShowAdvertButtons(const ShopPage& page) {
    // Just one of the two advert buttons is active: FreeMoneysAD gets watchADButton, and any other
    // type that reaches this point gets videoSkinButton.
    const bool forMoneys = page.buttonsType == ButtonsType::FreeMoneysAD;
    ShowButton(watchADButton, forMoneys);
    ShowButton(videoSkinButton, !forMoneys);
    if (lockedText->color.a > 0) {
        FadeLockedText(0);
    }
}

void UIShop::AnimateBuyButtons(const ShopPage& page) {
    // A balance equal to the price is enough, as it is in Buy: 500 against a price of 500 animates
    // the buy button, while 499 animates the advert buttons instead.
    if (Balance() < page.GetActualPrice()) {
        buyButton->StopAnimation();
        watchADButton->PlayAnimation();
        videoSkinButton->PlayAnimation();
        return;
    }
    buyButton->PlayAnimation();
    watchADButton->StopAnimation();
    videoSkinButton->StopAnimation();
    watchADButton->GetButton()->SetInteractable(true);
    videoSkinButton->GetButton()->SetInteractable(true);
}

void UIShop::FadeLockedText(float to) {
    tween::Fade(lockedText, to, textFadeSeconds);
}

void UIShop::HideButtons(bool hide) {
    if (hide) {
        // Input is cut off when the fade starts, not when it ends. At alpha 0 there is nothing
        // left to hide, so no new tween is started.
        if (buttonGroup->alpha > 0) {
            tween::Fade(buttonGroup, 0, buttonsHideSeconds);
            buttonGroup->interactable = false;
            buttonGroup->blocksRaycasts = false;
        }
        return;
    }
    // The page type is checked here as well, so no caller can bring the group back on a Hidden
    // page.
    if (GetActualPage().buttonsType != ButtonsType::Hidden && buttonGroup->alpha < 1) {
        tween::Fade(buttonGroup, 1, buttonsShowSeconds);
        buttonGroup->interactable = true;
        buttonGroup->blocksRaycasts = true;
    }
}

void UIShop::RequestCustomButton(Callback<> onClick) {
    const Ref<Node> button = customEventButton->GetNode();
    const Ref<FadeGroup> group = button->Find<FadeGroup>();
    // Asked for again while it fades away, it comes back whole.
    tween::Kill(group);
    group->alpha = 1;
    if (!button->IsActiveSelf()) {
        button->SetActive(true);
        tween::Scale(button, 1, customButtonSeconds)
            .From(0.0f)
            .SetEase(tween::Ease::OutBack)
            .OnComplete({customEventButton, &PerfectButtonAnimation::PlayAnimation});
    }
    const Ref<Button> control = customEventButton->GetButton();
    // Wired and added handlers are both emptied before the new one goes in, so a click runs the
    // latest request and not an earlier one too.
    control->onClick.SetWired({});
    control->onClick.Clear();
    control->onClick.Add(std::move(onClick));
    HideButtons(true);
    FadeLockedText(0);
}

void UIShop::HideCustomButton() {
    const Ref<Node> button = customEventButton->GetNode();
    if (!button->IsActiveSelf()) {
        return;
    }
    // The node stays active through the fade; the completion call is what switches it off.
    tween::Fade(button->Find<FadeGroup>(), 0, customButtonSeconds)
        .OnComplete({this, &UIShop::FinishHidingCustomButton});
}

void UIShop::FinishHidingCustomButton() {
    customEventButton->GetNode()->SetActive(false);
    customEventButton->StopAnimation();
    customEventButton->GetButton()->onClick.Clear();
    // RequestCustomButton faded the locked text out, so a Hidden page needs it brought back.
    if (GetActualPage().buttonsType == ButtonsType::Hidden) {
        FadeLockedText(1);
    }
    // Only once the button is gone, or the two would call each other for ever.
    UpdateButtons();
}

void UIShop::VideoPreviewSelect(Ref<UIShopSlot> slot) {
    // Read before the call below, which runs Unselect on this same slot if it is the current one.
    // A second tap on a selected slot therefore only takes the selection and the button away.
    const bool wasSelected = slot->selected;
    UnselectCurrentVideoPreview();
    if (wasSelected) {
        HideCustomButton();
        return;
    }
    currentVideoPreviewSlot = slot;
    slot->Select(false);
    // The slot is captured by value, so the click does not depend on currentVideoPreviewSlot still
    // being set.
    RequestCustomButton({this, [this, slot] { WatchItemVideo(slot); }});
    Previews(slot);
}

void UIShop::UnselectCurrentVideoPreview() {
    if (!currentVideoPreviewSlot) {
        return;
    }
    currentVideoPreviewSlot->Unselect();
    currentVideoPreviewSlot = nullptr;
    // The preview falls back to lastPreviewItem, which may be null because Previews ignores a null
    // slot.
    Previews(lastPreviewItem);
}

} // namespace game

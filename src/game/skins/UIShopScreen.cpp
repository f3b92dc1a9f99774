/*
 * Opens and closes the shop, builds its tabs and pages, and switches between categories. OnEnable,
 * OpenCategory and the tabs all go through ChangeCategory, which sets currentCategory and then
 * refreshes toggles, pages, buttons, arrows and preview from it. SetInteractive locks and releases
 * the controls around adverts and picks. Previews sends a slot's item to the previews handler
 * according to its skin type.
 */
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"
#include "game/skins/UIPreviewsHandler.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopPage.h"
#include "game/skins/UIShopSlot.h"
#include "game/skins/UIShopTab.h"

namespace game {
namespace {

constexpr float pageGap = 50;
constexpr float markerScale = 1.2f;
constexpr float markerSeconds = 0.4f;

} // namespace

void UIShop::OnEnable() {
    if (openCategoryOnEnable) {
        Haptics::Impulse(HapticStrength::Medium);
        ChangeCategory(currentCategory, true);
    }
}

void UIShop::OpenCategory(int id) {
    // If enabling the node runs OnEnable with openCategoryOnEnable set, the current category opens
    // first and the requested one then replaces it.
    GetNode()->SetActive(true);
    Haptics::Impulse(HapticStrength::Medium);
    ChangeCategory(id, true);
}

void UIShop::ExitShop() {
    Haptics::Impulse(HapticStrength::Light);
    GetNode()->SetActive(false);
}

void UIShop::CreateCategoryTabs() {
    for (int index = 0; index < std::ssize(categories); ++index) {
        const ShopCategory& category = categories[index];
        const Ref<UIShopTab> tab = Instantiate(shopTabPrefab, shopTabHolder->GetNode());
        tab->GetNode()->SetName(category.categoryName);
        // A disabled tab is not added to tabs, so SetInteractive(true) cannot make it touchable
        // again.
        if (category.disabled) {
            tab->LoadTab(DisabledCategoryTitle(), {});
            tab->button->SetInteractable(false);
            tab->SetTab(false);
            continue;
        }
        tab->LoadTab(category.Title(), {this, [this, index] { ChangeCategory(index, false); }});
        tabs.push_back(tab);
    }
}

void UIShop::CreatePages(int categoryIndex) {
    ShopCategory& category = categories.at(categoryIndex);
    for (int index = 0; index < std::ssize(category.pages); ++index) {
        ShopPage& page = category.pages[index];
        // Pages that already have their UI are skipped, so a second call builds only what is
        // absent.
        if (page.pageUI) {
            continue;
        }
        const Ref<Node> pageNode = Instantiate(pagePrefab, pagesRect->GetNode());
        pageNode->SetName(category.categoryName + "_" + std::to_string(index + 1));
        const Ref<UIShopPage> pageUI = pageNode->Find<UIShopPage>();
        const float width = pageUI->GetNode()->Find<RectTransform>()->Size().x;
        // The place the row must move to for this page to be in view, hence negative. With a width
        // of 800, page 2 stands at -1600 - 100 = -1700.
        pageUI->pagePosition =
            -(width * static_cast<float>(index)) - pageGap * static_cast<float>(index);
        if (pageUI->pageName) {
            pageUI->pageName->SetText(page.Title());
        }
        if (pageUI->pageImage) {
            pageUI->pageImage->sprite = page.pageFlag;
        }
        pageUI->pageColor = page.pageColor;

        for (int slot = 0; slot < std::ssize(pageUI->slots); ++slot) {
            const Ref<UIShopSlot> shown = pageUI->slots[slot];
            // With 9 slots and 7 items, slots 7 and 8 are switched off, which keeps them out of
            // the usual slot lists.
            if (slot < std::ssize(page.items)) {
                shown->InitalizeSlot(Assets::Copy(page.items[slot], this), this, pageUI);
            } else {
                shown->GetNode()->SetActive(false);
            }
        }
        page.pageUI = pageUI;
    }
}

void UIShop::ChangeCategory(int categoryIndex, bool firstOpen) {
    // A running pick belongs to the page on show, so the category may not change under it. An
    // index out of range is ignored.
    if (isRunning || categoryIndex < 0 || categoryIndex >= std::ssize(categories)) {
        return;
    }
    // The steps below read currentCategory, so it is set first. UpdateButtons also has to follow
    // EnableCatergoryPages, which sets currentPage back to 0.
    currentCategory = categoryIndex;
    LoadToggles();
    ChangeTab(categoryIndex, firstOpen);
    EnableCatergoryPages();
    UpdateButtons();
    UpdatePageArrows();
    if (categoryText) {
        categoryText->SetText(GetActualCategory().Title());
    }
    // When categories keep their own selection, the preview follows the opened one. A category
    // with nothing selected leaves the preview alone.
    if (!shareCategoriesSelectedItem) {
        Previews(GetActualCategory().selectedSlot);
    }
    EnableShopButtonMarker(false);
    SwitchCategoryBackgrounds(categoryIndex);
}

void UIShop::LoadToggles() {
    const int pages = PageCount();
    for (int index = 0; index < std::ssize(toggles); ++index) {
        const Ref<Toggle>& dot = toggles[index];
        // A single page needs no dots. With 3 pages and 5 toggles, the first 3 are shown.
        dot->GetNode()->SetActive(pages >= 2 && index < pages);
        // Cleared without notifying, so resetting the dots does not set off their handlers.
        dot->SetOnWithoutNotify(false);
    }
    if (pages >= 2 && !toggles.empty()) {
        toggles.front()->SetOn(true);
    }
}

void UIShop::ChangeTab(int newTab, bool firstOpen) {
    for (int index = 0; index < std::ssize(tabs); ++index) {
        tabs[index]->SetTab(index == newTab);
    }
    // Opening the shop itself plays no tab sound.
    if (!firstOpen) {
        Nerith::Core::AudioHandler::PlayClip("UI_shop_category");
    }
    Haptics::Impulse(HapticStrength::Light);
}

void UIShop::EnableCatergoryPages() {
    // Everything under the row goes off first, so pages of the category shown before do not stay
    // in view beside the new ones.
    for (const Ref<Node>& child : pagesRect->GetNode()->Children()) {
        child->SetActive(false);
    }
    for (const ShopPage& page : GetActualCategory().pages) {
        if (page.pageUI) {
            page.pageUI->GetNode()->SetActive(true);
        }
    }
    currentPage = 0;
    pagesRect->SetAnchoredPosition({0, pagesRect->AnchoredPosition().y});
}

void UIShop::SwitchCategoryBackgrounds(int index) {
    // A category without a background of its own leaves the one on show in place.
    if (!categories[index].categoryBackground) {
        return;
    }
    for (const ShopCategory& category : categories) {
        if (category.categoryBackground) {
            category.categoryBackground->GetNode()->SetActive(false);
        }
    }
    categories[index].categoryBackground->GetNode()->SetActive(true);
}

void UIShop::SetInteractive(bool interactive) {
    // The page-turning methods read this flag, so it covers swipes and arrows, while the lines
    // below deal with the other controls.
    isInteractable = interactive;
    if (!interactive) {
        buyButton->StopAnimation();
        watchADButton->StopAnimation();
        videoSkinButton->StopAnimation();
    }
    exitButton->SetInteractable(interactive);
    customEventButton->GetButton()->SetInteractable(interactive);
    scroll->horizontal = interactive;
    for (const Ref<UIShopSlot>& slot : GetAllSlots()) {
        slot->isInteractive = interactive;
    }
    for (const Ref<UIShopTab>& tab : tabs) {
        tab->button->SetInteractable(interactive);
    }
    // The animations stopped by a lock are started again here, according to the page and the
    // balance. UpdateButtons also drops the current video selection, so a slot still needed after
    // a release has to be held elsewhere.
    if (interactive) {
        UpdateButtons();
    }
}

void UIShop::EnableShopButtonMarker(bool active) {
    // Does nothing if the marker is already in the wanted state, so repeated calls do not stack
    // endless tweens on it.
    if (!shopButtonMarker || shopButtonMarker->GetNode()->IsActiveSelf() == active) {
        return;
    }
    const Ref<Node> marker = shopButtonMarker->GetNode();
    marker->SetActive(active);
    if (active) {
        tween::Scale(marker, markerScale, markerSeconds)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
    } else {
        // The tween loops without end, so it has to be killed when the marker is switched off.
        tween::Kill(marker);
    }
}

void UIShop::Previews(Ref<UIShopSlot> slot) {
    // Callers pass selected or remembered slots without checking them; a null slot or an item
    // without a preview leaves the current preview standing.
    if (!slot || !slot->item->GetPreview()) {
        return;
    }
    const UIShopItem& item = *slot->item;
    switch (item.GetSkinType()) {
    case ISkinType::item:
        previewsHandler->SetItemPreview(item);
        break;
    case ISkinType::wear:
        // The slot of the item's own category: one given from outside may come on another tab.
        previewsHandler->SetWearPreview(item, GetItemCategoryIndex(item));
        break;
    case ISkinType::character:
        previewsHandler->SetCharacterPreview(item);
        // Wear is set again after the character changes, for each loaded category that has a
        // selected item of its own.
        UpdateWearPreviews();
        break;
    }
}

void UIShop::UpdateWearPreviews() {
    for (int index = 0; index < std::ssize(categories); ++index) {
        if (!categories[index].categoryLoaded) {
            continue;
        }
        // With one selection for the whole shop, only its own category wears it.
        const Ref<UIShopItem> selected = GetSelectedItem(index);
        if (selected && GetItemCategoryIndex(*selected) == index) {
            previewsHandler->SetWearPreview(*selected, index);
        }
    }
}

void UIShop::PlayBuyEffect(Ref<UIShopSlot> slot) {
    // One effect serves all slots, so it is moved to the slot before it plays.
    selectEffect->GetNode()->SetPosition(slot->GetNode()->Position());
    selectEffect->Play();
}

} // namespace game

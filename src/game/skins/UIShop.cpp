/*
 * Restores the shop's categories from preferences, tracks which item is selected and writes the
 * state back. Loading goes through `PreloadAllCategories`, which for each enabled category builds
 * the pages, applies the stored unlocks, price steps and advert counts, and then selects the
 * stored item. Each category is stored as four strings whose keys end in its `categoryName`. A
 * change of selection saves at once, even during loading, so `SaveData` passes over categories
 * that are not loaded yet.
 */
#include "game/skins/UIShop.h"

#include "engine/base/Text.h"
#include "engine/platform/Preferences.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/skins/UIPreviewsHandler.h"
#include "game/skins/UIShopPage.h"
#include "game/skins/UIShopSlot.h"
#include "game/skins/UIShopTab.h"

#include <algorithm>

namespace game {
namespace {

using Nerith::Core::User;

// The four keys are built from `categoryName`, not from the translated title. Changing that name
// makes the shop look under new keys and leaves the player's stored progress under the old ones.
std::string UnlockedKey(const std::string& category) {
    return "ShopData_" + category;
}

std::string SelectedKey(const std::string& category) {
    return "SelectedShopSkin_" + category;
}

std::string PricesKey(const std::string& category) {
    return "ShopDataPrices_" + category;
}

std::string VideosKey(const std::string& category) {
    return "ShopDataVideosWatched_" + category;
}

/// The key's text, or `fallback` when there is no key or the key has no text.
std::string Localized(const std::string& key, const std::string& fallback) {
    return key.empty() ? fallback : Nerith::Core::LocalizationUtilities::GetValue(key, fallback);
}

} // namespace

void UIShop::ShopPage::Describe(Type<ShopPage>& type) {
    type.Field("items", &ShopPage::items);
    type.Field("price", &ShopPage::price);
    type.Field("currentPriceID", &ShopPage::currentPriceID);
    type.Field("pageName", &ShopPage::pageName);
    type.Field("localizationNameKey", &ShopPage::localizationNameKey);
    type.Field("pageFlag", &ShopPage::pageFlag);
    type.Field("pageColor", &ShopPage::pageColor);
    type.Field("buttonsType", &ShopPage::buttonsType);
}

// With prices 100, 200, 300, step 1 costs 200, and step 5 is clamped to 2 and costs 300. The empty
// ladder must return first, because its upper bound would be -1 and `std::clamp` needs a lower
// bound that is not above the upper one.
int UIShop::ShopPage::GetActualPrice() const {
    if (price.empty()) {
        return 0;
    }
    const int step = std::clamp(currentPriceID, 0, static_cast<int>(price.size()) - 1);
    return price[step];
}

std::string UIShop::ShopPage::Title() const {
    return Localized(localizationNameKey, pageName);
}

void UIShop::ShopCategory::Describe(Type<ShopCategory>& type) {
    type.Field("pages", &ShopCategory::pages);
    type.Field("categoryName", &ShopCategory::categoryName).Required();
    type.Field("localizationNameKey", &ShopCategory::localizationNameKey);
    type.Field("categoryBackground", &ShopCategory::categoryBackground);
    type.Field("disabled", &ShopCategory::disabled);
}

std::string UIShop::ShopCategory::Title() const {
    return Localized(localizationNameKey, categoryName);
}

std::string UIShop::DisabledCategoryTitle() const {
    return Localized(localizationSoonKey, "Soon");
}

SKERRY_REGISTER(UIShop);

void UIShop::Describe(Type<UIShop>& type) {
    type.Base<UIScreen>();
    type.Field("shareCategoriesSelectedItem", &UIShop::shareCategoriesSelectedItem);
    type.Field("categories", &UIShop::categories);
    type.Field("openCategoryOnEnable", &UIShop::openCategoryOnEnable);
    type.Field("previewsHandler", &UIShop::previewsHandler).Required();
    type.Field("lockedText", &UIShop::lockedText).Required();
    type.Field("priceText", &UIShop::priceText).Required();
    type.Field("categoryText", &UIShop::categoryText);
    type.Field("shopButtonMarker", &UIShop::shopButtonMarker);
    type.Field("selectEffect", &UIShop::selectEffect).Required();
    type.Field("shopTabPrefab", &UIShop::shopTabPrefab).Required();
    type.Field("shopTabHolder", &UIShop::shopTabHolder).Required();
    type.Field("pagePrefab", &UIShop::pagePrefab).Required();
    type.Field("pagesRect", &UIShop::pagesRect).Required();
    type.Field("scroll", &UIShop::scroll).Required();
    type.Field("toggles", &UIShop::toggles);
    type.Field("buttonGroup", &UIShop::buttonGroup).Required();
    type.Field("buyButton", &UIShop::buyButton).Required();
    type.Field("watchADButton", &UIShop::watchADButton).Required();
    type.Field("videoSkinButton", &UIShop::videoSkinButton).Required();
    type.Field("customEventButton", &UIShop::customEventButton).Required();
    type.Field("exitButton", &UIShop::exitButton).Required();
    type.Field("leftPageArrow", &UIShop::leftPageArrow).Required();
    type.Field("rightPageArrow", &UIShop::rightPageArrow).Required();
    type.Field("localizationSoonKey", &UIShop::localizationSoonKey);
    type.Field("onItemSelected", &UIShop::onItemSelected);

    type.Operation("PreloadAllCategories", &UIShop::PreloadAllCategories);
    type.Operation("OpenCategory", &UIShop::OpenCategory);
    // `Overload<>` picks the `Buy` that takes no arguments, which calls the other one with both
    // flags true.
    type.Operation("Buy", Overload<>(&UIShop::Buy));
    type.Operation("GetSkinForADVideo", &UIShop::GetSkinForADVideo);
    type.Operation("GetMoneysForADVideo", &UIShop::GetMoneysForADVideo);
    type.Operation("NextPage", &UIShop::NextPage);
    type.Operation("PreviousPage", &UIShop::PreviousPage);
    type.Operation("ExitShop", &UIShop::ExitShop);
    type.Operation("OnFingerStartDrag", &UIShop::OnFingerStartDrag);
    type.Operation("OnFingerDrag", &UIShop::OnFingerDrag);
    type.Operation("OnFingerRelease", &UIShop::OnFingerRelease);
    type.Operation("ShowPageArrows", &UIShop::ShowPageArrows);
    type.Operation("LockItem", &UIShop::LockItem);
    type.Operation("UnlockAll", &UIShop::UnlockAll);
    type.Operation("SaveData", &UIShop::SaveData);
}

void UIShop::PreloadAllCategories(int currentStageID) {
    currencyInterface = User::GetData();
    CreateCategoryTabs();

    // Categories are loaded from last to first, so the first one makes its selection last; in
    // shared mode that selection replaces those made before it. `std::ssize` is signed, so an
    // empty list starts at -1 and the loop is skipped.
    for (int index = std::ssize(categories) - 1; index >= 0; --index) {
        const ShopCategory& category = categories[index];
        if (category.disabled) {
            continue;
        }
        // The default item stands in for both the missing unlock list and the missing selection,
        // so on a first start it is owned and selected.
        const std::string defaultName = DefaultItemName(category);
        const std::string name = category.categoryName;
        LoadCategory(index, Preferences::GetString(UnlockedKey(name), defaultName), currentStageID);
        // Selecting comes after loading because it looks for the item's slot. It may also save, by
        // which time this category's stored values have been read.
        SelectItem(Preferences::GetString(SelectedKey(name), defaultName));
    }

    previewsHandler->RunIdlePreviewAnimation(ISkinType::item);
    if (GetAvailablePages() > 0) {
        EnableShopButtonMarker(true);
    }
    SetInteractive(true);
    UpdateWearPreviews();
}

// The first flagged item in page order wins; without one the name is empty.
std::string UIShop::DefaultItemName(const ShopCategory& category) const {
    for (const ShopPage& page : category.pages) {
        for (const Ref<UIShopItem>& item : page.items) {
            if (item->selectedByDefault) {
                return item->GetName();
            }
        }
    }
    return {};
}

void UIShop::LoadCategory(int index, const std::string& unlockedItems, int currentLevel) {
    ShopCategory& category = categories.at(index);
    // The flag is tested and set in one step, so a second call for the same category does nothing
    // and cannot import over changes made since.
    if (std::exchange(category.categoryLoaded, true)) {
        return;
    }
    CreatePages(index);
    // Unlocks come first because the two steps after them depend on them: the level step skips
    // unlocked items, and the price step counts them for its default. Advert counts follow the
    // level step, which may have just turned an item into an advert item.
    ImportUnlockedItems(index, unlockedItems);
    TurnPassedLevelItemsToVideo(index, currentLevel);
    ImportPrices(index);
    ImportVideosWatched(index);
}

// Names must match exactly, and those that no slot in this category carries are ignored.
void UIShop::ImportUnlockedItems(int index, const std::string& unlockedItems) {
    const std::vector<std::string> names = text::Split(unlockedItems, ',');
    for (const Ref<UIShopSlot>& slot : GetCategorySlots(index)) {
        if (std::ranges::find(names, slot->item->GetName()) != names.end()) {
            slot->item->UnlockSkin(true);
        }
    }
}

void UIShop::TurnPassedLevelItemsToVideo(int index, int currentLevel) {
    for (const Ref<UIShopSlot>& slot : GetCategorySlots(index)) {
        UIShopItem& item = *slot->item;
        // The required level must be strictly below the current one: at level 5 an item that
        // requires 4 switches to adverts, while one that requires 5 stays locked to its level.
        if (item.unlocked || !item.onlyForPassedLevel || item.requiredLevelToPass >= currentLevel) {
            continue;
        }
        // `SaveCategory` stores none of these flags, so the switch is worked out again from the
        // current level at each load.
        item.onlyForPassedLevel = false;
        item.switchedFromLevelToVideo = true;
        item.onlyForVideo = true;
        item.requiredWatchedVideos = 1;
        slot->EnableVideoFlag();
        slot->EnableLevelFlag(false);
    }
}

void UIShop::ImportPrices(int index) {
    ShopCategory& category = categories.at(index);
    const auto unlocked = std::ranges::count_if(
        GetCategorySlots(index), [](const Ref<UIShopSlot>& slot) { return slot->item->unlocked; });
    // Without stored steps the number of unlocked items is used as the only step. With 3 unlocked
    // the text is "3", so the first page starts at step 3 and the others keep the step they had.
    const std::string stored =
        Preferences::GetString(PricesKey(category.categoryName), std::to_string(unlocked));
    if (stored.empty()) {
        return;
    }

    const std::vector<std::string> steps = text::Split(stored, ',');
    // The shorter list sets the end: surplus steps are ignored, and pages without a stored step
    // keep theirs.
    for (std::size_t page = 0; page < category.pages.size() && page < steps.size(); ++page) {
        // A piece that is not a number ends the import, but pages before it keep the steps already
        // read.
        const std::optional<int> step = text::ParseInt(steps[page]);
        if (!step) {
            Log::Warning("Import page prices failed");
            return;
        }
        // Only negative steps are corrected here; one beyond the ladder is kept and clamped by
        // `GetActualPrice`.
        category.pages[page].currentPriceID = std::max(*step, 0);
    }
}

// Reads entries such as "Hat&2,", an item name and its advert count. Names therefore must not
// contain a comma or an ampersand.
void UIShop::ImportVideosWatched(int index) {
    const std::string stored = Preferences::GetString(VideosKey(categories[index].categoryName));
    const std::vector<Ref<UIShopSlot>> slots = GetCategorySlots(index);
    for (const std::string& entry : text::Split(stored, ',')) {
        // `SaveCategory` ends each entry with a comma, so the text after the last one is empty and
        // is not an error.
        if (entry.empty()) {
            continue;
        }
        const std::vector<std::string> pieces = text::Split(entry, '&');
        const std::optional<int> count =
            pieces.size() == 2 ? text::ParseInt(pieces[1]) : std::nullopt;
        // A malformed entry ends the import; counts set before it stay.
        if (!count) {
            Log::Warning("Import videos watched failed");
            return;
        }
        const auto named = std::ranges::find_if(
            slots, [&](const Ref<UIShopSlot>& slot) { return slot->item->GetName() == pieces[0]; });
        if (named != slots.end()) {
            (*named)->SetWatchedVideosCount(*count);
        }
    }
}

// A category that is not loaded has no unlocks applied yet, so saving it would replace the
// player's stored list with an incomplete one. The flush comes once, after all the strings are
// set.
void UIShop::SaveData() {
    for (int index = 0; index < std::ssize(categories); ++index) {
        if (categories[index].categoryLoaded) {
            SaveCategory(categories[index], index);
        }
    }
    Preferences::FlushInBackground();
}

void UIShop::SaveCategory(const ShopCategory& category, int index) const {
    std::string unlocked;
    std::string videos;
    for (const Ref<UIShopSlot>& slot : GetCategorySlots(index)) {
        const UIShopItem& item = *slot->item;
        if (item.unlocked) {
            unlocked += item.GetName() + ",";
        }
        // Only counts under way are stored: 1 of 3 adverts gives "Name&1,", while 0 of 3 and 3 of
        // 3 are left out.
        if (item.onlyForVideo && item.videosWatched > 0 &&
            item.videosWatched != item.requiredWatchedVideos) {
            videos += item.GetName() + "&" + std::to_string(item.videosWatched) + ",";
        }
    }

    std::string prices;
    for (const ShopPage& page : category.pages) {
        // Steps are stored by position, so changing the order of a category's pages gives them
        // each other's steps.
        prices += std::to_string(page.currentPriceID) + ",";
    }

    const std::string& name = category.categoryName;
    Preferences::SetString(UnlockedKey(name), unlocked);
    // A category that has nothing selected keeps what was stored before.
    if (const Ref<UIShopItem> selected = GetSelectedItem(index)) {
        Preferences::SetString(SelectedKey(name), selected->GetName());
    }
    Preferences::SetString(PricesKey(name), prices);
    Preferences::SetString(VideosKey(name), videos);
}

void UIShop::SelectItem(const std::string& item) {
    SelectItem(GetItemSlot(item));
}

// Makes the slot the selection of its category, or of the whole shop in shared mode. A null slot,
// as from a name that was not found, changes nothing.
void UIShop::SelectItem(Ref<UIShopSlot> slotToSelect) {
    if (!slotToSelect) {
        return;
    }
    const Ref<UIShopItem> item = slotToSelect->item;
    const int category = GetItemCategoryIndex(*item);
    const std::vector<Ref<UIShopSlot>> others =
        shareCategoriesSelectedItem ? GetAllSlots() : GetCategorySlots(category);
    // Locked slots are passed over, and the chosen slot is left for `Select` at the end.
    for (const Ref<UIShopSlot>& slot : others) {
        if (slot != slotToSelect && slot->item->unlocked) {
            slot->Unselect();
        }
    }

    lastPreviewItem = slotToSelect;
    const Ref<UIShopItem> current = GetSelectedItem(category);
    // Items are compared by name. Choosing the current one again raises no event, saves nothing
    // and leaves the preview alone, but its slot is still marked as selected below.
    if (!current || current->GetName() != item->GetName()) {
        // The event goes out before the new selection is stored, so a handler that calls
        // `GetSelectedItem` still gets the previous item.
        onItemSelected(item, category);
        if (shareCategoriesSelectedItem) {
            sharedSelectedItem = item;
        } else {
            categories.at(category).selectedSlot = slotToSelect;
        }
        // Saving has to follow the assignment above, since `SaveCategory` reads the selection
        // through `GetSelectedItem`.
        SaveData();
        Previews(slotToSelect);
    }
    slotToSelect->Select(true);
}

// In shared mode the index is ignored, so `SaveCategory` writes the same name for each loaded
// category. Otherwise an index out of range throws, and a category without a selection gives null.
Ref<UIShopItem> UIShop::GetSelectedItem(int category) const {
    if (shareCategoriesSelectedItem) {
        return sharedSelectedItem;
    }
    const Ref<UIShopSlot>& slot = categories.at(category).selectedSlot;
    return slot ? slot->item : nullptr;
}

} // namespace game

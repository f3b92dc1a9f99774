/*
 * Answers questions about slots, items and pages without changing the shop. The slot lists come
 * from GetCategorySlots and GetPageSlots, which give nothing for a category that is not loaded,
 * and the other slot queries filter or sort those lists. Finding an item's category goes through
 * the items of the pages instead, so it works before any slots exist.
 */
#include "game/skins/UIShop.h"
#include "game/skins/UIShopPage.h"
#include "game/skins/UIShopSlot.h"

#include <algorithm>

namespace game {
namespace {

bool IsLevelItem(const UIShopItem& item) {
    // Either flag is enough, so an item switched over to video keeps its place in the order of
    // levels.
    return item.onlyForPassedLevel || item.switchedFromLevelToVideo;
}

void ByRequiredLevel(std::vector<Ref<UIShopSlot>>& slots) {
    // The sort is stable: items that need the same level stay in the order of their categories and
    // pages.
    std::ranges::stable_sort(
        slots, {}, [](const Ref<UIShopSlot>& slot) { return slot->item->requiredLevelToPass; });
}

} // namespace

std::vector<Ref<UIShopSlot>> UIShop::GetAllSlots(bool inactiveSlots) const {
    std::vector<Ref<UIShopSlot>> slots;
    for (int category = 0; category < std::ssize(categories); ++category) {
        std::ranges::copy(GetCategorySlots(category, inactiveSlots), std::back_inserter(slots));
    }
    return slots;
}

std::vector<Ref<UIShopSlot>> UIShop::GetCategorySlots(int category, bool inactiveSlots) const {
    std::vector<Ref<UIShopSlot>> slots;
    const ShopCategory& shown = categories.at(category);
    if (!shown.categoryLoaded) {
        return slots;
    }
    for (const ShopPage& page : shown.pages) {
        if (!page.pageUI) {
            continue;
        }
        for (const Ref<UIShopSlot>& slot : page.pageUI->slots) {
            // CreatePages switches off spare slots without calling InitalizeSlot on them. A caller
            // that asks for inactive slots must therefore not count on each one having an item.
            if (inactiveSlots || slot->GetNode()->IsActiveSelf()) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

std::vector<Ref<UIShopSlot>> UIShop::GetPageSlots(int category, int page) const {
    std::vector<Ref<UIShopSlot>> slots;
    const ShopCategory& shown = categories.at(category);
    if (!shown.categoryLoaded || page >= std::ssize(shown.pages) || !shown.pages[page].pageUI) {
        return slots;
    }
    for (const Ref<UIShopSlot>& slot : shown.pages[page].pageUI->slots) {
        if (slot->GetNode()->IsActiveSelf()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

Ref<UIShopSlot> UIShop::GetItemSlot(const std::string& name) const {
    for (const Ref<UIShopSlot>& slot : GetAllSlots()) {
        if (slot->item->GetName() == name) {
            return slot;
        }
    }
    return nullptr;
}

Ref<UIShopSlot> UIShop::GetRandomSlot(int category, const std::vector<std::string>& bans) const {
    std::vector<Ref<UIShopSlot>> owned = GetCategorySlots(category);
    // Only owned items whose names are not banned remain; if none do, the result is null.
    std::erase_if(owned, [&](const Ref<UIShopSlot>& slot) {
        return !slot->item->unlocked ||
               std::ranges::find(bans, slot->item->GetName()) != bans.end();
    });
    if (owned.empty()) {
        return nullptr;
    }
    return owned[Random::Shared().Range(0, static_cast<int>(owned.size()))];
}

const UIShop::ShopCategory* UIShop::GetItemCategory(const UIShopItem& item) const {
    const int index = GetItemCategoryIndex(item);
    // Points into categories, so it is good only as long as that vector is not resized.
    return index >= 0 ? &categories[index] : nullptr;
}

int UIShop::GetItemCategoryIndex(const UIShopItem& item) const {
    for (int index = 0; index < std::ssize(categories); ++index) {
        for (const ShopPage& page : categories[index].pages) {
            const auto named = std::ranges::find_if(page.items, [&](const Ref<UIShopItem>& held) {
                // Compared by name because slots hold copies of the page's items, so comparing
                // references would not match them. The first category with the name wins, and -1
                // means that none has it.
                return held->GetName() == item.GetName();
            });
            if (named != page.items.end()) {
                return index;
            }
        }
    }
    return -1;
}

int UIShop::GetAvailablePages() const {
    int available = 0;
    for (int index = 0; index < std::ssize(categories); ++index) {
        const ShopCategory& category = categories[index];
        if (!category.categoryLoaded) {
            continue;
        }
        for (int page = 0; page < std::ssize(category.pages); ++page) {
            const ShopPage& shown = category.pages[page];
            const bool forSale = shown.buttonsType != ShopPage::ButtonsType::Hidden;
            if (forSale && shown.GetActualPrice() < Balance() &&
                !IsPageComplete(index, page, false)) {
                ++available;
            }
        }
    }
    return available;
}

bool UIShop::IsPageComplete(int category, int page, bool countVideoSlots) const {
    // A page without slots, or one whose UI is not built, counts as complete. A page with a locked
    // video item and the rest owned is complete when countVideoSlots is false and incomplete when
    // it is true.
    return std::ranges::all_of(GetPageSlots(category, page), [&](const Ref<UIShopSlot>& slot) {
        const UIShopItem& item = *slot->item;
        const bool countedAnyway =
            !countVideoSlots && (item.onlyForVideo || item.onlyForPassedLevel);
        return item.unlocked || countedAnyway;
    });
}

Ref<UIShopSlot> UIShop::GetFirstLockedLevelItem() const {
    std::vector<Ref<UIShopSlot>> levelSlots = GetAllSlots();
    std::erase_if(levelSlots,
                  [](const Ref<UIShopSlot>& slot) { return !IsLevelItem(*slot->item); });
    ByRequiredLevel(levelSlots);
    for (const Ref<UIShopSlot>& slot : levelSlots) {
        // The list is sorted, so the first match needs the lowest level. Items already switched to
        // video are passed over, as their stage is behind the player.
        if (!slot->item->unlocked && !slot->item->switchedFromLevelToVideo) {
            return slot;
        }
    }
    return nullptr;
}

// Tells how far the player is between the last level item passed and the next one. With items at
// levels 5, 10 and 15, the first one unlocked and stage 8 current, previous is 5 and the target
// 10. Two of the five stages are done, giving a progress of 0.4 and 0.2 more per stage.
std::optional<UIShop::LevelItemProgressInfo>
UIShop::GetProgressInfoForCurrentLockedItem(int currentStageID) const {
    std::vector<Ref<UIShopSlot>> candidates;
    for (int index = 0; index < std::ssize(categories); ++index) {
        if (categories[index].disabled) {
            continue;
        }
        for (const Ref<UIShopSlot>& slot : GetCategorySlots(index)) {
            if (IsLevelItem(*slot->item)) {
                candidates.push_back(slot);
            }
        }
    }
    ByRequiredLevel(candidates);

    const auto isPassed = [](const Ref<UIShopSlot>& slot) {
        return slot->item->unlocked || slot->item->switchedFromLevelToVideo;
    };
    int previous = 0;
    std::optional<int> target;
    for (const Ref<UIShopSlot>& slot : candidates) {
        if (isPassed(slot)) {
            previous = slot->item->requiredLevelToPass;
        } else if (!target) {
            target = slot->item->requiredLevelToPass;
        }
    }
    // Once each level item is unlocked or switched to video, there is nothing to progress towards.
    if (!target) {
        return std::nullopt;
    }

    LevelItemProgressInfo info;
    // Several items can need the target level, and all of those still locked are reported
    // together.
    for (const Ref<UIShopSlot>& slot : candidates) {
        if (!isPassed(slot) && slot->item->requiredLevelToPass == *target) {
            info.levelItems.push_back(slot->item);
        }
    }
    const auto span = static_cast<float>(*target - previous);
    // Happens when one of two items with the same level is already passed, for example. The span
    // would be 0, so the division is avoided and one stage fills the whole progress.
    if (*target == previous) {
        info.progressToAddPerStage = 1;
    } else {
        // The current stage is not passed yet, hence the 1 taken off. A stage at or before the
        // previous level gives 0 or less, which the clamp holds at 0.
        const auto passed = static_cast<float>(currentStageID - 1 - previous);
        info.currentProgress = std::clamp(passed / span, 0.0f, 1.0f);
        info.progressToAddPerStage = 1 / span;
    }
    return info;
}

} // namespace game

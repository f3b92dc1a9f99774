/*
 * Completes a list of shop items with the locked rest of a set, working on a copy so that the
 * caller's list stays unchanged.
 */
#include "game/skins/SkinSet.h"

#include "framework/screens/UIManager.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopSlot.h"

#include <algorithm>

namespace Nerith::Core::Extensions {

std::vector<Ref<game::UIShopItem>>
GetSkinSet(const std::vector<Ref<game::UIShopItem>>& currentSkins, const std::string& skinToFind,
           const std::vector<std::string>& skinsInSet) {
    const bool holdsIt = std::ranges::any_of(currentSkins, [&](const Ref<game::UIShopItem>& skin) {
        return skin->GetName() == skinToFind;
    });
    const Ref<game::UIShop> shop = UIManager::GetModule<game::UIShop>();
    // Without a shop there is nothing to look the names up in, so the list goes back as it came.
    if (!holdsIt || !shop) {
        return currentSkins;
    }

    std::vector<Ref<game::UIShopItem>> set = currentSkins;
    // Additions follow the current items in the order of `skinsInSet`; names without a slot are
    // passed over.
    for (const std::string& name : skinsInSet) {
        const Ref<game::UIShopSlot> slot = shop->GetItemSlot(name);
        if (slot && !slot->item->unlocked) {
            set.push_back(slot->item);
        }
    }
    return set;
}

} // namespace Nerith::Core::Extensions

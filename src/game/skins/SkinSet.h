#pragma once

#include "game/skins/UIShopItem.h"

#include <string>
#include <vector>

namespace Nerith::Core::Extensions {

/// When `currentSkins` holds `skinToFind`, adds to them the items of `skinsInSet` that the shop
/// has and the player does not own yet. Otherwise gives `currentSkins` as they are.
std::vector<Ref<game::UIShopItem>>
GetSkinSet(const std::vector<Ref<game::UIShopItem>>& currentSkins, const std::string& skinToFind,
           const std::vector<std::string>& skinsInSet);

} // namespace Nerith::Core::Extensions

#include "game/characters/player/CarriedInPlay.h"

#include "game/buffs/BuffBase.h"
#include "game/characters/player/PlayerBuilder.h"
#include "game/characters/player/Player_BuffViewsController.h"
#include "game/screens/rewards/AddRewardResourceButton.h"
#include "game/stage/World.h"

namespace game {
namespace {

/// Each kind of buff that the player can wear, once.
int MostAddedByBoosts(const PlayerBuilder& player, int capacity) {
    int added = 0;
    for (const Player_BuffViewsController::BuffView& view : player.buffViews()->effects) {
        if (const auto buff = view.buff.As<BuffBase>()) {
            added += std::max(buff->CapacityAdded(capacity), 0);
        }
    }
    return added;
}

int LargestAdvertReward() {
    int largest = 0;
    for (const auto& offer :
         World::actualWorld->FindAllInChildren<AddRewardResourceButton>(Search::IncludeInactive)) {
        largest = std::max(largest, offer->RewardCount());
    }
    return largest;
}

} // namespace

int MostCarriedInPlay(const PlayerBuilder& player) {
    const int capacity = player.resourceHolder()->maxResourcesCapacity();
    return capacity + MostAddedByBoosts(player, capacity) + LargestAdvertReward();
}

} // namespace game

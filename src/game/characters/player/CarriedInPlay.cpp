#include "game/characters/player/CarriedInPlay.h"

#include "game/buffs/BuffBase.h"
#include "game/characters/player/PlayerBuilder.h"
#include "game/characters/player/Player_BuffViewsController.h"
#include "game/screens/rewards/AddRewardResourceButton.h"
#include "game/stage/World.h"

#include <numeric>
#include <vector>

namespace game {
namespace {

/// Each kind of buff that the player can wear, once, taken in the order that adds the most: a boost
/// that adds a share of the capacity, as the bike does, adds it of what those before it added to.
int MostAddedByBoosts(const PlayerBuilder& player, int capacity) {
    std::vector<Ref<BuffBase>> boosts;
    for (const Player_BuffViewsController::BuffView& view : player.buffViews()->effects) {
        if (const auto buff = view.buff.As<BuffBase>()) {
            boosts.push_back(buff);
        }
    }

    std::vector<std::size_t> order(boosts.size());
    std::iota(order.begin(), order.end(), 0);
    int most = 0;
    do {
        int reached = capacity;
        for (const std::size_t boost : order) {
            reached += std::max(boosts[boost]->CapacityAdded(reached), 0);
        }
        most = std::max(most, reached - capacity);
    } while (std::ranges::next_permutation(order).found);
    return most;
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

/*
 * Ties the sale of an island to the sign that sells it. Enabling the sign opens or reveals the
 * island at once and holds the sign back; the level-up that follows payment unlocks the island.
 */
#include "game/buildings/BuyIsland.h"

#include "game/stage/LevelChunk.h"

namespace game {
namespace {

/// The island appears first, and its sign so much later.
constexpr float signDelay = 0.8f;
constexpr float signPopSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(BuyIsland);

void BuyIsland::Describe(Type<BuyIsland>& type) {
    type.Base<Building>();
    type.Field("connectedIsland", &BuyIsland::connectedIsland).Required();
    type.Field("_buySprite", &BuyIsland::_buySprite).Required();
}

void BuyIsland::EnableCollectors(bool isLoaded) {
    // The base class's part waits the same 0.8 seconds as the sprite, so both come in together. A
    // load waits too.
    tween::AfterRealTime(signDelay,
                         {this, [this, isLoaded] { Building::EnableCollectors(isLoaded); }});
    tween::Scale(_buySprite, _buySprite->LocalScale(), signPopSeconds)
        .From(0.0f)
        .SetDelay(signDelay)
        .SetEase(tween::Ease::OutBack);

    if (isLoaded) {
        connectedIsland->Open();
    } else {
        connectedIsland->Reveal();
    }
}

void BuyIsland::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    connectedIsland->Unlock(isLoaded);
}

} // namespace game

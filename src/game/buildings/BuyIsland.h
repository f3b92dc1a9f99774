#pragma once

#include "game/buildings/Building.h"

namespace game {

class LevelChunk;

/// The sign at which the next island is bought. Opening it shows that island.
class BuyIsland final : public Building {
public:
    static void Describe(Type<BuyIsland>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;
    void EnableCollectors(bool isLoaded) override;

private:
    Ref<LevelChunk> connectedIsland;
    Ref<Node> _buySprite;
};

} // namespace game

#pragma once

#include "game/characters/player/PlayerBuilder.h"

namespace game {

/// Dresses the player in the skin that was last chosen.
class SkinManager final : public Component {
public:
    static void Describe(Type<SkinManager>& type);

    /// Puts on the stored skin; unless `onStart`, the one after it, which is then stored.
    void ChangeSkin(bool onStart);

private:
    void OnFirstFrame() override { ChangeSkin(true); }

    Ref<PlayerBuilder> _player;
    Ref<Node> currentSkin;
    std::vector<Ref<Node>> skinPrefabs;
    int skinID = 0;
};

} // namespace game

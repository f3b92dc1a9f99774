/*
 * Swaps the player's skin node for one made from a prefab and remembers the choice by its index in
 * skinPrefabs, which must not be empty.
 */
#include "game/characters/player/SkinManager.h"

#include "engine/platform/Preferences.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/services/WaterEventAnimation.h"

namespace game {

SKERRY_REGISTER(SkinManager);

void SkinManager::Describe(Type<SkinManager>& type) {
    type.Field("_player", &SkinManager::_player).Required();
    type.Field("currentSkin", &SkinManager::currentSkin).Required();
    type.Field("skinPrefabs", &SkinManager::skinPrefabs).Required();
    type.Operation("ChangeSkin", &SkinManager::ChangeSkin);
}

void SkinManager::ChangeSkin(bool onStart) {
    const int count = static_cast<int>(skinPrefabs.size());
    const int stored = Preferences::GetInt("playerSkin");
    // An index outside the list, as after skins were removed, falls back to 0.
    skinID = stored >= 0 && stored < count ? stored : 0;
    if (!onStart) {
        // Wraps around: with three skins, 2 is followed by 0.
        skinID = (skinID + 1) % count;
        Preferences::SetInt("playerSkin", skinID);
    }

    // Kept because the new skin needs the old one's parent before the old one is destroyed.
    const Ref<Node> worn = currentSkin;
    currentSkin = Instantiate(skinPrefabs[skinID], worn->Parent());
    currentSkin->SetLocalPosition({});
    Destroy(worn);

    _player->SetCharacterView(currentSkin->Find<CharacterView>());
    // Each skin brings its own relay, so the host is set again after the player has adopted the
    // new view.
    _player->view()->eventRelay->host = _player;
}

} // namespace game

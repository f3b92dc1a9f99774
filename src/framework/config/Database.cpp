/*
 * Hands out one shared database of named assets and reuses particle effects that have finished.
 * The database is looked up on first use unless LoadDatabase has set it, and while the lookup
 * finds nothing each call tries again. PlayEffect asks TakePlayed for a finished copy under the
 * key, and instantiates the template only when there is none.
 */
#include "framework/config/Database.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Font.h"

namespace Nerith::Core {

SKERRY_REGISTER(Database);

void Database::GameobjectPack::Describe(Type<GameobjectPack>& type) {
    type.Field("packName", &GameobjectPack::packName).Required();
    type.Field("pack", &GameobjectPack::pack);
}

void Database::Describe(Type<Database>& type) {
    type.Field("prefabs", &Database::prefabs);
    type.Field("effects", &Database::effects);
    type.Field("sprites", &Database::sprites);
    type.Field("textures", &Database::textures);
    type.Field("materials", &Database::materials);
    type.Field("fonts", &Database::fonts);
    type.Field("resourcesData", &Database::resourcesData);
    type.Field("cameraPresets", &Database::cameraPresets);
    type.Field("packs", &Database::packs);
}

Ref<Database> Database::GetDatabase() {
    if (!cachedInstance) {
        cachedInstance = Assets::Find<Database>("Core Configurations/Database");
    }
    return cachedInstance;
}

void Database::LoadDatabase(Ref<Database> database) {
    cachedInstance = database;
}

Ref<ParticleSystem> Database::PlayEffect(std::string_view key, Vector3 position,
                                         Quaternion rotation, Ref<Node> parent) {
    const Ref<Database> database = GetDatabase();
    // Looking the template up first makes an unknown key throw before anything is moved or made.
    const Ref<ParticleSystem> effect = database->effects.At(key);
    if (const Ref<ParticleSystem> played = database->TakePlayed(key)) {
        Node& node = *played->GetNode();
        node.SetParent(parent);
        node.SetPose(position, rotation);
        // The pose does not cover scale, so a reused copy takes the template's again.
        node.SetLocalScale(effect->GetNode()->LocalScale());
        node.SetActive(true);
        return played;
    }

    const Ref<ParticleSystem> made = Instantiate(effect, position, rotation, parent);
    // Only effects that remove themselves are kept for reuse. For the others each call makes a new
    // copy.
    if (made->removeWhenDone) {
        made->deactivateWhenDone = true;
        database->_madeEffects[std::string(key)].push_back(made);
    }
    return made;
}

Ref<ParticleSystem> Database::TakePlayed(std::string_view key) {
    const auto found = _madeEffects.find(key);
    if (found == _madeEffects.end()) {
        return {};
    }
    // Those of a scene that has gone are gone with it.
    std::erase_if(found->second, [](const Ref<ParticleSystem>& made) { return !made; });
    // Only the node's own switch counts: a copy that is merely under an inactive parent is still
    // taken as playing.
    const auto played = std::ranges::find_if(found->second, [](const Ref<ParticleSystem>& made) {
        return !made->GetNode()->IsActiveSelf();
    });
    return played != found->second.end() ? *played : nullptr;
}

const Database::GameobjectPack* Database::FindPack(std::string_view packName) const {
    const auto found = std::ranges::find(packs, packName, &GameobjectPack::packName);
    return found != packs.end() ? &*found : nullptr;
}

} // namespace Nerith::Core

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
    return Instantiate(GetDatabase()->effects.At(key), position, rotation, parent);
}

const Database::GameobjectPack* Database::FindPack(std::string_view packName) const {
    const auto found = std::ranges::find(packs, packName, &GameobjectPack::packName);
    return found != packs.end() ? &*found : nullptr;
}

} // namespace Nerith::Core

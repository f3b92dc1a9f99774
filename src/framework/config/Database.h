#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/camera/FollowerPresets.h"
#include "framework/config/SerializedDictionary.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

using SerializedCameraTransformFollowerPresetDictionary =
    SerializedDictionary<CameraTransformFollowerPresetData>;

/// What code asks for by name: templates, effects, icons, resource kinds, views and characters.
class Database final : public Asset {
public:
    /// A cast of characters: templates by their role.
    struct GameobjectPack {
        static void Describe(Type<GameobjectPack>& type);

        std::string packName;
        SerializedGameObjectDictionary pack;
    };

    static void Describe(Type<Database>& type);

    /// Empty when the asset is missing.
    static Ref<Database> GetDatabase();
    static void LoadDatabase(Ref<Database> database);

    /// Spawns one of the `effects`, which removes itself when it has played. One that has played
    /// is played again in its new place, rather than made anew.
    static Ref<ParticleSystem> PlayEffect(std::string_view key, Vector3 position,
                                          Quaternion rotation = {}, Ref<Node> parent = {});

    /// A resource kind: `Database::Resource<ResourceData>("Money")`. Throws for an unknown name.
    template <class Kind>
    static Ref<Kind> Resource(std::string_view name) {
        return GetDatabase()->resourcesData.At(name).As<Kind>();
    }

    /// The same, but an unknown name gives an empty reference.
    template <class Kind>
    static Ref<Kind> FindResource(std::string_view name) {
        const Ref<Asset>* found = GetDatabase()->resourcesData.Find(name);
        return found != nullptr ? found->As<Kind>() : nullptr;
    }

    /// Every kind, in authored order.
    template <class Kind>
    static std::vector<Ref<Kind>> AllResources() {
        std::vector<Ref<Kind>> kinds;
        for (const auto& [name, kind] : GetDatabase()->resourcesData) {
            kinds.push_back(kind.template As<Kind>());
        }
        return kinds;
    }

    /// The first of this name, or null. It lives as long as the app.
    const GameobjectPack* FindPack(std::string_view packName) const;

    SerializedGameObjectDictionary prefabs;
    SerializedParticleSystemDictionary effects;
    SerializedSpriteDictionary sprites;
    SerializedTextureDictionary textures;
    SerializedMaterialDictionary materials;
    SerializedFontAssetDictionary fonts;
    SerializedResourceDataDictionary resourcesData;
    SerializedCameraTransformFollowerPresetDictionary cameraPresets;
    std::vector<GameobjectPack> packs;

private:
    /// One of the effects under this key that has played to its end, or null.
    Ref<ParticleSystem> TakePlayed(std::string_view key);

    inline static Ref<Database> cachedInstance;

    /// The effects made so far under each key, which wait, deactivated, once they have played:
    /// a puff plays for every good sold, every car that parks.
    std::map<std::string, std::vector<Ref<ParticleSystem>>, std::less<>> _madeEffects;
};

} // namespace Nerith::Core

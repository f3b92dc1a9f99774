/*
 * Describes a kind of resource to the content loader, finds kinds by name in the database, and
 * makes their items and pools. Each item made here keeps a link to its kind and reads its icon,
 * name, height and prefab through it. World objects are pooled under the prefab's name, so kinds
 * whose prefabs have the same name share one pool.
 */
#include "game/resources/ResourceData.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Recycled.h"
#include "engine/base/Text.h"
#include "engine/graphics/Sprite.h"
#include "framework/config/Database.h"
#include "game/resources/ResourceModel.h"
#include "game/resources/ResourcePools.h"

namespace game {

SKERRY_REGISTER(ResourceData);

void ResourceData::AnimationSettings::Describe(Type<AnimationSettings>& type) {
    type.Field("curveAmplitude", &AnimationSettings::curveAmplitude);
    type.Field("animationDefaultTime", &AnimationSettings::animationDefaultTime);
}

void ResourceData::Describe(Type<ResourceData>& type) {
    type.Field("resourceIcon", &ResourceData::resourceIcon);
    type.Field("resourceHeight", &ResourceData::resourceHeight);
    type.Field("isSaveable", &ResourceData::isSaveable);
    type.Field("isVirtual", &ResourceData::isVirtual);
    type.Field("resourcePrefab", &ResourceData::resourcePrefab);
    type.Field("resourceValue", &ResourceData::resourceValue);
    type.Field("_maxCountSprite", &ResourceData::_maxCountSprite);
    type.Field("animationSettings", &ResourceData::animationSettings);
    type.Field("takeClips", &ResourceData::takeClips);
    type.Field("giveClips", &ResourceData::giveClips);
}

Ref<ResourceData> ResourceData::Named(std::string_view name) {
    return Database::Resource<ResourceData>(name);
}

Ref<ResourceData> ResourceData::Find(std::string_view name) {
    return Database::FindResource<ResourceData>(name);
}

std::string ResourceData::UnknownKind(std::string_view name) {
    return fmt::format("the unknown kind '{}'", name);
}

std::vector<Ref<ResourceData>> ResourceData::All() {
    return Database::AllResources<ResourceData>();
}

// A kind called "GreenMoney" counts as money purely by its name, so renaming an asset can change
// how it is treated.
bool ResourceData::IsMoney() const {
    return text::Contains(Name(), "Money");
}

bool ResourceData::IsCrystal() const {
    return text::Contains(Name(), "Crystal");
}

// The item copies the kind's value while it is being built, so a later change to the kind's value
// reaches only items made after it.
ResourcePtr ResourceData::CreateModel() {
    // Made and dropped all through play, as goods are produced and sold.
    return std::allocate_shared<ResourceModel>(RecyclingAllocator<ResourceModel>(), this);
}

void ResourceData::CreateResourcePool(int count) const {
    // Under the name that a model takes its world object by.
    if (const Ref<Node> prefab = GetPrefab()) {
        // The first caller decides the size: once the key has a pool, a later `count` is ignored.
        PrepareResourcePool(prefab->Name(), prefab, count);
    }
}

} // namespace game

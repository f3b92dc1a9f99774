#pragma once

#include "game/resources/IResource.h"

#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

/// A kind of resource. The asset's name is its identity, also in saves.
class ResourceData : public Asset {
public:
    struct AnimationSettings {
        static void Describe(Type<AnimationSettings>& type);

        float curveAmplitude = 3;          ///< How far a curved flight's control point is raised.
        float animationDefaultTime = 0.5f; ///< Seconds of a flight into an intake.
    };

    /// The footprint of one item, along x and z.
    static constexpr float width = 0.85f;
    static constexpr float length = 0.4f;

    static void Describe(Type<ResourceData>& type);

    /// The kind of this name in the database. Throws when there is none.
    static Ref<ResourceData> Named(std::string_view name);

    /// The same, but empty when there is none.
    static Ref<ResourceData> Find(std::string_view name);

    /// Why a stored entry of this name cannot be loaded, for `LoadEachEntry`.
    static std::string UnknownKind(std::string_view name);

    /// Every kind in the database, in its order.
    static std::vector<Ref<ResourceData>> All();

    virtual Ref<Sprite> GetIcon() const { return resourceIcon; }
    virtual int GetValue() const { return resourceValue; }
    virtual Ref<Node> GetPrefab() const { return resourcePrefab; }

    Ref<Sprite> maxCountSprite() const { return _maxCountSprite; }

    /// Both go by a part of the name, so that every colour of money counts.
    bool IsMoney() const;
    bool IsCrystal() const;

    /// The only way to make an item. It is worth what the kind is worth now.
    ResourcePtr CreateModel();

    /// Prepares world objects, unless the kind has a pool already.
    void CreateResourcePool(int count) const;

    float resourceHeight = 0;

    /// Whether a carried item is kept in the player's save.
    bool isSaveable = true;

    /// Only counted by a character, and never shown on its stack.
    bool isVirtual = false;

    AnimationSettings animationSettings;
    std::vector<Ref<AudioClip>> takeClips;
    std::vector<Ref<AudioClip>> giveClips;

private:
    Ref<Sprite> resourceIcon;
    Ref<Node> resourcePrefab;
    int resourceValue = 1;
    Ref<Sprite> _maxCountSprite;
};

} // namespace game

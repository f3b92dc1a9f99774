#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "game/Prelude.h"

#include <string>

namespace game {

enum class ISkinType { item, wear, character };

/// Something the player can own and show: a held item, a wearable or a whole character.
class ISkin {
public:
    virtual ~ISkin() = default;

    virtual ISkinType GetSkinType() const = 0;
    virtual void UnlockSkin(bool unlock) = 0;
    virtual std::string GetName() const = 0;
    virtual Ref<Sprite> GetIcon() const = 0;

    /// Hides the wearer's body where the wearable covers it. May be empty.
    virtual Ref<Texture> GetWearAlphaMask() const = 0;
    virtual Ref<Sprite> GetProgressIcon() const = 0;

    /// A new copy of the preview, at the top of the scene.
    virtual Ref<Node> InstantiatePreview() const = 0;
    virtual Ref<Node> GetPreview() const = 0;
    virtual Ref<Node> GetPrefab() const = 0;

    /// Entry `dataIndex` of the skin's free data, when it is a `T`.
    template <class T>
    Ref<T> GetAdditionalData(int dataIndex) const {
        return AdditionalData(dataIndex).As<T>();
    }

private:
    virtual Ref<Asset> AdditionalData(int dataIndex) const = 0;
};

/// A wearable's preview, which fits itself to the character that it is shown on.
class IPreview {
public:
    virtual ~IPreview() = default;

    virtual void SetWearPreview(const ISkin& skin, Ref<Node> target) = 0;
};

} // namespace game

#pragma once

#include "game/skins/ISkin.h"

#include <vector>

namespace game {

class UIShopSlot;

/// An item of the skin shop. Each slot shows a copy of its own, on which the counters change.
class UIShopItem final : public Asset, public ISkin {
public:
    static void Describe(Type<UIShopItem>& type);

    ISkinType GetSkinType() const override { return skinType; }
    void UnlockSkin(bool unlock) override;
    std::string GetName() const override { return Name(); }
    Ref<Sprite> GetIcon() const override { return unlockedIcon; }
    Ref<Texture> GetWearAlphaMask() const override { return alphaMask; }
    Ref<Sprite> GetProgressIcon() const override { return skinProgressIcon; }
    Ref<Node> InstantiatePreview() const override;
    Ref<Node> GetPreview() const override { return skinPreview; }
    Ref<Node> GetPrefab() const override { return skinPrefab; }

    /// Neither for adverts nor for a stage, and not owned yet.
    bool IsForSale() const { return !onlyForVideo && !onlyForPassedLevel && !unlocked; }

    ISkinType skinType = ISkinType::item;
    bool unlocked = false;
    bool selectedByDefault = false;
    Ref<Sprite> unlockedIcon;
    Ref<Sprite> lockedIcon;
    Ref<Sprite> skinProgressIcon;
    Ref<Node> skinPrefab;
    Ref<Node> skinPreview;
    Ref<Texture> alphaMask;
    bool onlyForVideo = false;
    int requiredWatchedVideos = 0;
    bool onlyForPassedLevel = false;
    int requiredLevelToPass = 0;
    Vector3 iconRotation{};
    float iconScale = 1;
    float previewScale = 1;

    /// The lowest weight wins a pick.
    float weight = 0;
    std::vector<Ref<Asset>> additionalData;

    Ref<UIShopSlot> usedSlot;
    int videosWatched = 0;

    /// A stage item whose stage was passed, which one advert now unlocks.
    bool switchedFromLevelToVideo = false;

private:
    Ref<Asset> AdditionalData(int dataIndex) const override;
};

} // namespace game

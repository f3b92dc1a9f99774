#pragma once

#include "game/Prelude.h"
#include "game/skins/UIShopItem.h"

#include <vector>

namespace game {

class UIGiveSkin;
class UIShop;
class UISkinProgress;

/// The host of the skin shop's gallery: it loads the shop and opens it, and opens the gift and the
/// progress screens, as a game would.
class SkinShopGallery final : public Component {
public:
    static void Describe(Type<SkinShopGallery>& type);

    void OpenGift();
    void OpenProgress();
    void StepProgress();
    void AddCoins();

private:
    void OnFirstFrame() override;
    void GiveEarnedSkins(const std::vector<Ref<ISkin>>& skins);
    void ShowCounters();
    std::vector<Ref<ISkin>> Gift() const;

    Ref<UIShop> _shop;
    Ref<UIGiveSkin> _gift;
    Ref<UISkinProgress> _progress;
    std::vector<Ref<UIShopItem>> _treasure;
    std::vector<Ref<UIShopItem>> _progressSkins;
    int _stageID = 1;
    int _coins = 150;
    float _progressStep = 0.25f;
};

} // namespace game

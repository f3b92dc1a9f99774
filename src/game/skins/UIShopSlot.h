#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "framework/widgets/UISelectableItem.h"
#include "game/Prelude.h"

namespace game {

class UIShop;
class UIShopItem;
class UIShopPage;

/// One square of a shop page, showing its own copy of an item.
class UIShopSlot final : public Nerith::Core::UISelectableItem {
public:
    static void Describe(Type<UIShopSlot>& type);

    void InitalizeSlot(Ref<UIShopItem> fill, Ref<UIShop> shop, Ref<UIShopPage> page);
    void EnableVideoFlag();
    void EnableLevelFlag(bool show);
    void VizualizeUnlock();
    void SetWatchedVideosCount(int count);

    /// Selecting the selected slot again with `exitOnDoubleSelect` closes the shop.
    void Select(bool exitOnDoubleSelect);
    using UISelectableItem::Select;

    /// Holds an item that money or an advert pick can win.
    bool IsAvailableToBuy() const;
    bool isAvailableToSelect() const { return true; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnLocalVideoButtonClick();

    bool useLocalVideoButton = false;
    Ref<UIShopItem> item;
    Ref<UIShopPage> page;
    Ref<UIShop> shop;
    Ref<FadeGroup> videoFlagGroup;
    Ref<TextLabel> videosText;
    Ref<Button> localVideoButton;
    Ref<FadeGroup> levelRequiredGroup;
    Ref<TextLabel> levelRequiredText;

    /// The key of the text before the stage's number; without one, the label's own text leads.
    std::string localizationLevelKey;
    bool isInteractive = true;

private:
    void ShowVideosCount(int count) const;

    /// What the level flag says before the stage's number.
    std::string LevelPrefix() const;
};

} // namespace game

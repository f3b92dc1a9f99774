#pragma once

#include "engine/ui/Ui.h"
#include "framework/screens/UIScreen.h"
#include "game/buildings/BuildingInfoData.h"

namespace game {

/// Tells the player what a building is for.
class BuildingTutorialPopup final : public UIScreen {
public:
    static void Describe(Type<BuildingTutorialPopup>& type);

    void FillInfo(Ref<BuildingInfoData> infoData);
    void Show() override;

private:
    Ref<UiImage> _mainImage;
    Ref<UiImage> _minImage;
    Ref<TextLabel> _description;
    Ref<TextLabel> _headerLabel;
    Ref<Node> _panel;
};

} // namespace game

#include "game/screens/BuildingTutorialPopup.h"

#include "engine/base/Text.h"

namespace game {
namespace {

constexpr float infoPopSeconds = 0.4f;

} // namespace

SKERRY_REGISTER(BuildingTutorialPopup);

void BuildingTutorialPopup::Describe(Type<BuildingTutorialPopup>& type) {
    type.Base<UIScreen>();
    type.Field("_mainImage", &BuildingTutorialPopup::_mainImage).Required();
    type.Field("_minImage", &BuildingTutorialPopup::_minImage).Required();
    type.Field("_description", &BuildingTutorialPopup::_description).Required();
    type.Field("_headerLabel", &BuildingTutorialPopup::_headerLabel).Required();
    type.Field("_panel", &BuildingTutorialPopup::_panel).Required();
    type.Operation("FillInfo", &BuildingTutorialPopup::FillInfo);
}

void BuildingTutorialPopup::FillInfo(Ref<BuildingInfoData> infoData) {
    _mainImage->sprite = infoData->mainImage;
    _minImage->sprite = infoData->minImage;
    _description->SetText(text::ToUpper(infoData->description));
    _headerLabel->SetText(text::Replace(text::ToUpper(infoData->Name()), " ", "\n"));
}

void BuildingTutorialPopup::Show() {
    UIScreen::Show();
    tween::Scale(_panel, 1, infoPopSeconds).From(0).SetEase(tween::Ease::OutBack);
}

} // namespace game

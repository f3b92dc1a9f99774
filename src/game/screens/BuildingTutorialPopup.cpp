/*
 * Fills a popup with a building's two images, its name and its description, and makes the panel
 * spring open. FillInfo derives the localization keys from the asset's name, so renaming an asset
 * also changes the keys under which its texts are looked up. Show only opens the popup and leaves
 * its contents alone, so FillInfo has to be called for each new building.
 */
#include "game/screens/BuildingTutorialPopup.h"

#include "engine/base/Text.h"
#include "engine/base/Unicode.h"
#include "framework/localization/LocalizationModule.h"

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
    // The asset's texts are the English ones; "building_fire_station" and
    // "building_fire_station_info" give those of "Fire Station" in the player's language.
    const std::string key = "building_" + text::ToLower(text::Replace(infoData->Name(), " ", "_"));
    const auto lookUp = LocalizationUtilities::GetValue;
    const std::string title = lookUp(key, infoData->Name());

    _mainImage->sprite = infoData->mainImage;
    _minImage->sprite = infoData->minImage;
    // Capitals are applied after the lookup, so they also reach the translated text.
    _description->SetText(text::ToUpper(lookUp(key + "_info", infoData->description)));
    // Each space becomes a line break, so "Fire Station" is shown as "FIRE" above "STATION".
    _headerLabel->SetText(text::Replace(text::ToUpper(title), " ", "\n"));
}

void BuildingTutorialPopup::Show() {
    UIScreen::Show();
    // OutBack carries the panel a little past full size before it settles at 1.
    tween::Scale(_panel, 1, infoPopSeconds).From(0).SetEase(tween::Ease::OutBack);
}

} // namespace game

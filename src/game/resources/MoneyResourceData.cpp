/*
 * One asset holds the looks of money in several colours and an index to the current one. The
 * getters for the prefab and the sprites read that entry, so one change of index switches them
 * together, while the worth is set separately.
 */
#include "game/resources/MoneyResourceData.h"

#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace game {

SKERRY_REGISTER(MoneyResourceData);

void MoneyResourceData::MoneyResourceType::Describe(Type<MoneyResourceType>& type) {
    type.Field("color", &MoneyResourceType::color);
    type.Field("prefab", &MoneyResourceType::prefab).Required();
    type.Field("iconSprite", &MoneyResourceType::iconSprite);
    type.Field("animationSprite", &MoneyResourceType::animationSprite);
    type.Field("UiSprite", &MoneyResourceType::UiSprite);
    type.Field("UiSpriteBlack", &MoneyResourceType::UiSpriteBlack);
    type.Field("UIStackSprite", &MoneyResourceType::UIStackSprite);
}

void MoneyResourceData::Describe(Type<MoneyResourceData>& type) {
    type.Base<ResourceData>();
    type.Field("_moneyTypes", &MoneyResourceData::_moneyTypes).Required();
}

Ref<MoneyResourceData> MoneyResourceData::Get() {
    return Named("Money").As<MoneyResourceData>();
}

void MoneyResourceData::SetMoneysType(MoneyColor color) {
    // The first entry of that colour wins: with Green, Blue and Yellow listed, Yellow gives index
    // 2.
    const auto found = std::ranges::find(_moneyTypes, color, &MoneyResourceType::color);
    if (found != _moneyTypes.end()) {
        _currentType = found - _moneyTypes.begin();
    }
}

void MoneyResourceData::ResetMoneyType() {
    _resourceValue = 1;
    // This goes back to the first entry in the list, whatever its colour.
    _currentType = 0;
}

} // namespace game

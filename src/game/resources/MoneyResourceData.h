#pragma once

#include "game/resources/ResourceData.h"

namespace game {

/// Money, whose colour and worth change from stage to stage.
class MoneyResourceData final : public ResourceData {
public:
    enum class MoneyColor { Green, Blue, Yellow, Red, Purple };

    struct MoneyResourceType {
        static void Describe(Type<MoneyResourceType>& type);

        MoneyColor color = MoneyColor::Green;
        Ref<Node> prefab;
        Ref<Sprite> iconSprite;
        Ref<Sprite> animationSprite; ///< Flies to the counter.
        Ref<Sprite> UiSprite;        ///< Stands on the counter.
        Ref<Sprite> UiSpriteBlack;
        Ref<Sprite> UIStackSprite;
    };

    static void Describe(Type<MoneyResourceData>& type);

    /// The database's kind "Money".
    static Ref<MoneyResourceData> Get();

    Ref<Sprite> GetIcon() const override { return Current().iconSprite; }
    int GetValue() const override { return _resourceValue; }
    Ref<Node> GetPrefab() const override { return Current().prefab; }

    /// A colour that has no entry changes nothing.
    void SetMoneysType(MoneyColor color);
    void SetNewResourceValue(int value) { _resourceValue = value; }
    void ResetMoneyType();

    Ref<Sprite> GetMoneyAnimationSprite() const { return Current().animationSprite; }
    Ref<Sprite> GetUISprite() const { return Current().UiSprite; }
    Ref<Sprite> GetUISpriteBlack() const { return Current().UiSpriteBlack; }
    Ref<Sprite> GetUIStackSprite() const { return Current().UIStackSprite; }

private:
    const MoneyResourceType& Current() const { return _moneyTypes.at(_currentType); }

    std::vector<MoneyResourceType> _moneyTypes;
    std::size_t _currentType = 0;
    int _resourceValue = 0;
};

} // namespace game

#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/Prelude.h"

#include <vector>

namespace game {

class UIShopSlot;

/// A page of a shop category: a grid of slots under a name and a flag.
class UIShopPage final : public Component {
public:
    static void Describe(Type<UIShopPage>& type);

    /// Where the row of pages stands when this one is in view.
    float pagePosition = 0;
    Ref<TextLabel> pageName;
    Ref<UiImage> pageImage;
    Color pageColor = Color::white;
    std::vector<Ref<UIShopSlot>> slots;

private:
    /// The slots pop up one after another.
    void OnEnable() override;
};

} // namespace game

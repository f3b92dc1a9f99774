#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/Prelude.h"

#include <vector>

namespace game {

/// The tab of a shop category, in an active and an inactive look.
class UIShopTab final : public Component {
public:
    static void Describe(Type<UIShopTab>& type);

    /// Without an action the tab cannot be touched.
    void LoadTab(const std::string& title, Callback<> buttonEvent);
    void SetTab(bool enabled);

    Ref<Node> activeTab;
    Ref<Button> button;

    /// The labels of the active look and of the inactive one.
    std::vector<Ref<TextLabel>> tabTitles;
};

} // namespace game

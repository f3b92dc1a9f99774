#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// A row of tabs, each with a look for when it is chosen and one for when it is not.
class UIToggles final : public Component {
public:
    static void Describe(Type<UIToggles>& type);

    void SwitchToggle(int index);

    std::vector<Ref<Node>> activeToggle;
    std::vector<Ref<Node>> notActiveToggle;
    int current = 0;
    Event<int> OnSwitch;

    /// Badges, which bob.
    std::vector<Ref<RectTransform>> togglesNotifications;

private:
    void OnFirstFrame() override;
};

} // namespace Nerith::Core

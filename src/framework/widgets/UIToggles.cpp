/*
 * Shows one tab as chosen and tells listeners which. The first frame chooses tab 0 through the
 * same path as a later switch, so OnSwitch is raised then too, and starts the endless badge
 * animation.
 */
#include "framework/widgets/UIToggles.h"

#include "engine/ui/UiTweens.h"

namespace Nerith::Core {
namespace {

constexpr float badgeBobHeight = 5;
constexpr float badgeSwell = 1.1f;
constexpr float badgeBobSeconds = 0.3f;

} // namespace

SKERRY_REGISTER(UIToggles);

void UIToggles::Describe(Type<UIToggles>& type) {
    type.Field("activeToggle", &UIToggles::activeToggle);
    type.Field("notActiveToggle", &UIToggles::notActiveToggle);
    type.Field("OnSwitch", &UIToggles::OnSwitch);
    type.Field("togglesNotifications", &UIToggles::togglesNotifications);
    type.Operation("SwitchToggle", &UIToggles::SwitchToggle);
}

void UIToggles::OnFirstFrame() {
    SwitchToggle(0);
    for (const Ref<RectTransform>& badge : togglesNotifications) {
        tween::AnchoredMoveY(badge, badgeBobHeight, badgeBobSeconds)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
        tween::Scale(badge->GetNode(), badgeSwell, badgeBobSeconds)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
    }
}

void UIToggles::SwitchToggle(int index) {
    current = index;
    // Both lists are walked by tab number, so notActiveToggle needs at least as many entries as
    // activeToggle, or at() throws. An index outside the row leaves no tab chosen.
    for (int tab = 0; tab < std::ssize(activeToggle); ++tab) {
        activeToggle[tab]->SetActive(tab == index);
        notActiveToggle.at(tab)->SetActive(tab != index);
    }
    // Raised last, so listeners find current and the nodes up to date.
    OnSwitch(index);
}

} // namespace Nerith::Core

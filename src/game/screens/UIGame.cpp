/*
 * Keeps one panel for each kind of resource and passes counts on to it, and scales the upgrades
 * button in and out. The panels are built on first need and then kept for reuse, hidden while
 * their count is 0.
 */
#include "game/screens/UIGame.h"

namespace game {
namespace {

constexpr float upgradesButtonSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(UIGame);

void UIGame::Describe(Type<UIGame>& type) {
    type.Base<UIScreen>();
    type.Field("displayResourcesParent", &UIGame::displayResourcesParent).Required();
    type.Field("_upgradesButton", &UIGame::_upgradesButton).Required();
    type.Field("displayResourcePrefab", &UIGame::displayResourcePrefab).Required();
}

void UIGame::BuildPanels() {
    // Both the first frame and PanelOf come through here, so a count that arrives before the first
    // frame finds its panel, and later calls do not build a second set.
    if (!resourcesPanels.empty()) {
        return;
    }

    for (const Ref<ResourceData>& kind : ResourceData::All()) {
        const Ref<UIDisplayResource> panel =
            Instantiate(displayResourcePrefab, displayResourcesParent);
        panel->SetResourceData(kind);
        // SetCountAndState shows the panel once its count is not 0.
        panel->GetNode()->SetActive(false);
        resourcesPanels.push_back(panel);
    }
}

Ref<UIDisplayResource> UIGame::PanelOf(Ref<ResourceData> resource) {
    BuildPanels();
    for (const Ref<UIDisplayResource>& panel : resourcesPanels) {
        if (panel->resource() == resource) {
            return panel;
        }
    }
    // An empty reference makes both callers skip the count.
    return {};
}

void UIGame::AddResourceCount(Ref<ResourceData> resource, int count) {
    if (const Ref<UIDisplayResource> panel = PanelOf(resource)) {
        panel->AddCountAndState(count);
    }
}

void UIGame::SetResourceCount(Ref<ResourceData> resource, int count) {
    if (const Ref<UIDisplayResource> panel = PanelOf(resource)) {
        panel->SetCountAndState(count);
    }
}

void UIGame::ShowUpgrades() {
    // The flag starts as true, so this does nothing until HideUpgrades has cleared it, and
    // repeated calls do not restart the animation.
    if (!std::exchange(_upgradesShowed, true)) {
        tween::Scale(_upgradesButton, 1, upgradesButtonSeconds)
            .From(0.0f)
            .SetEase(tween::Ease::OutBack);
        _upgradesButton->SetActive(true);
    }
}

void UIGame::HideUpgrades() {
    if (std::exchange(_upgradesShowed, false)) {
        tween::Scale(_upgradesButton, 0, upgradesButtonSeconds)
            .OnComplete({this, [this] { _upgradesButton->SetActive(true); }});
    }
}

} // namespace game

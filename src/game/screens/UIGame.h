#pragma once

#include "framework/screens/UIScreen.h"
#include "game/screens/UIDisplayResource.h"

namespace game {

/// The HUD: what the player carries, and the button to the upgrades.
class UIGame final : public UIScreen {
public:
    static void Describe(Type<UIGame>& type);

    /// Both ignore a kind that is not in the database.
    void AddResourceCount(Ref<ResourceData> resource, int count);
    void SetResourceCount(Ref<ResourceData> resource, int count);

    void ShowUpgrades();

    /// Shrinks the button to nothing; it stays active.
    void HideUpgrades();

private:
    void OnFirstFrame() override { BuildPanels(); }

    void BuildPanels();
    Ref<UIDisplayResource> PanelOf(Ref<ResourceData> resource);

    Ref<Node> displayResourcesParent;
    Ref<Node> _upgradesButton;
    Ref<UIDisplayResource> displayResourcePrefab;
    std::vector<Ref<UIDisplayResource>> resourcesPanels;
    bool _upgradesShowed = true;
};

} // namespace game

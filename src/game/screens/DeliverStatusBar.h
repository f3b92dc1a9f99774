#pragma once

#include "framework/screens/UIScreen.h"
#include "game/screens/UIDisplayResource.h"

namespace game {

/// The HUD's list of what is still to be delivered.
class DeliverStatusBar final : public UIScreen {
public:
    static void Describe(Type<DeliverStatusBar>& type);

    /// A kind has a row while its count is not 0.
    void SetResourceCount(Ref<ResourceData> resource, int count);
    void SetBarState(bool state);

private:
    void OnCreate() override { _barCanvas->alpha = 0; }

    Ref<FadeGroup> _barCanvas;
    Ref<Node> _missionsHolder;
    Ref<UIDisplayResource> _displayResourcePrefab;

    std::vector<Ref<UIDisplayResource>> _displayedResources;
    bool _barState = false;
};

} // namespace game

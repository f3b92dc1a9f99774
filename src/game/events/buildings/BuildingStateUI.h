#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/events/buildings/BuildingEventType.h"

namespace game {

/// What marks a building in trouble: a bar above it, and on the ground the zone to stand in.
class BuildingStateUI final : public Component {
public:
    struct StateInfoBar {
        static void Describe(Type<StateInfoBar>& type);

        void Show();
        void Hide();

        BuildingEventEnum state = BuildingEventEnum::Fire;
        Ref<RectTransform> rect;
        Ref<RectTransform> icon;
        Ref<UiImage> fillBar;
        float fillValue = 0;
        bool hidden = true;
    };

    static void Describe(Type<BuildingStateUI>& type);

    Ref<MeshRenderer> EnterZone() const { return _enterZone; }

    /// The bar and the zone are shown while the value is above 0.
    void SetBarValue(BuildingEventEnum state, float value);

private:
    void OnCreate() override;

    void ShowZone();
    void HideZone();
    tween::Tween FadeZone(float from, float to);

    Ref<MeshRenderer> _enterZone;
    std::vector<StateInfoBar> _bars;
    tween::Tween _zoneFade;
};

} // namespace game

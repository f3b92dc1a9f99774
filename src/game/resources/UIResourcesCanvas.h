#pragma once

#include "game/Prelude.h"

#include <vector>

namespace engine {
class Sprite;
class TextLabel;
class UiImage;
} // namespace engine

namespace game {

class ResourcesRequirement;

/// One row of a bubble: an icon and a number.
class UIRequirmentPanel final : public Component {
public:
    static void Describe(Type<UIRequirmentPanel>& type);

    Ref<TextLabel> requirmentText;
    Ref<UiImage> icon;
};

/// The bubble over an intake, a pile or a safe: what is still to pay, or how much is there.
class UIResourcesCanvas final : public Component {
public:
    static void Describe(Type<UIResourcesCanvas>& type);

    /// Faces the main camera.
    void UpdateRotation();

    /// Hides every row, and with `disablePanel` the background too.
    void DisableRequirmentPanels(bool disablePanel);
    void EnableRequirmentPanel();

    /// The first pops it in, and the second shrinks it away.
    void ScaleOut();
    void ScaleIn();

    Ref<UIRequirmentPanel> GetPanelOrNull(int id) const;
    void OnRequirmentUpdate(const ResourcesRequirement& requirement, int id);

    void EnableSinglePanel(Ref<Sprite> icon);
    void UpdateSinglePanel(int count, int maxCount);

    Ref<UiImage> resourcesPanelImage;
    std::vector<Ref<UIRequirmentPanel>> requirmentPanels;

private:
    void OnFirstFrame() override { UpdateRotation(); }

    void SetBackgroundShown(bool shown) const;

    Ref<UiImage> _tail; ///< A part of the background that is an image of its own.
    Vector3 _currentScale{1};
    tween::Tween _scaling;
};

} // namespace game

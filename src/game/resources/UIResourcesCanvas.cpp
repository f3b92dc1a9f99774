/*
 * Fills, shows and hides the rows of a bubble and animates its size. Rows are used in two ways: by
 * index through `OnRequirmentUpdate`, which hides a row once its requirement is filled, or as a
 * single first row through `EnableSinglePanel` and `UpdateSinglePanel`. The background is switched
 * apart from the rows, together with its tail. `ScaleOut` and `ScaleIn` share one tween, so
 * starting either ends the other, and `_currentScale` keeps the size to grow back to.
 */
#include "game/resources/UIResourcesCanvas.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"
#include "game/resources/Recipe.h"

namespace game {
namespace {

constexpr float bubbleScaleSeconds = 0.25f;

} // namespace

SKERRY_REGISTER(UIRequirmentPanel);
SKERRY_REGISTER(UIResourcesCanvas);

void UIRequirmentPanel::Describe(Type<UIRequirmentPanel>& type) {
    type.Field("requirmentText", &UIRequirmentPanel::requirmentText).Required();
    type.Field("icon", &UIRequirmentPanel::icon).Required();
}

void UIResourcesCanvas::Describe(Type<UIResourcesCanvas>& type) {
    type.Field("resourcesPanelImage", &UIResourcesCanvas::resourcesPanelImage).Required();
    type.Field("requirmentPanels", &UIResourcesCanvas::requirmentPanels).Required();
    type.Field("_tail", &UIResourcesCanvas::_tail);
}

// Copies the camera's rotation instead of aiming at its position, so the bubble stays parallel to
// the screen. A camera that turns later needs another call; with no camera the old rotation stays.
void UIResourcesCanvas::UpdateRotation() {
    if (const Ref<Camera> camera = CameraHandler::MainCamera()) {
        GetNode()->SetRotation(camera->GetNode()->Rotation());
    }
}

void UIResourcesCanvas::DisableRequirmentPanels(bool disablePanel) {
    if (disablePanel) {
        SetBackgroundShown(false);
    }
    for (const Ref<UIRequirmentPanel>& panel : requirmentPanels) {
        panel->GetNode()->SetActive(false);
    }
}

// Brings back the background only. Each row is switched on again by its own `OnRequirmentUpdate`.
void UIResourcesCanvas::EnableRequirmentPanel() {
    SetBackgroundShown(true);
}

void UIResourcesCanvas::SetBackgroundShown(bool shown) const {
    resourcesPanelImage->SetEnabled(shown);
    // The tail is the one field not marked as required, so a bubble may come without it.
    if (_tail) {
        _tail->SetEnabled(shown);
    }
}

// After a finished `ScaleIn` the node's scale is 0; remembering that as the target would leave the
// bubble invisible. The running tween is checked before `Kill` ends it.
void UIResourcesCanvas::ScaleOut() {
    // In the middle of a pop the node's scale is not the one to come back to.
    if (!_scaling.IsActive() && GetNode()->LocalScale() != Vector3(0)) {
        _currentScale = GetNode()->LocalScale();
    }
    _scaling.Kill();
    _scaling = tween::Scale(GetNode(), _currentScale, bubbleScaleSeconds)
                   .From(0)
                   .SetEase(tween::Ease::OutBack);
}

// The node stays active at scale 0, and its rows keep their state for the next `ScaleOut`.
void UIResourcesCanvas::ScaleIn() {
    _scaling.Kill();
    _scaling = tween::Scale(GetNode(), 0, bubbleScaleSeconds).SetEase(tween::Ease::OutBack);
}

Ref<UIRequirmentPanel> UIResourcesCanvas::GetPanelOrNull(int id) const {
    return id >= 0 && id < std::ssize(requirmentPanels) ? requirmentPanels[id] : nullptr;
}

// A requirement with no row at its index is skipped. Icon and text are written only while
// something remains to be paid, since a filled row is hidden anyway.
void UIResourcesCanvas::OnRequirmentUpdate(const ResourcesRequirement& requirement, int id) {
    const Ref<UIRequirmentPanel> panel = GetPanelOrNull(id);
    if (!panel) {
        return;
    }

    if (!requirement.IsFilled()) {
        panel->icon->sprite = requirement.resourcesDataType->GetIcon();
        panel->requirmentText->SetText(
            Utilities::GetFormatedMoneysText(requirement.remainigCount()));
    }
    panel->GetNode()->SetActive(!requirement.IsFilled());
}

// Needs at least one row, as does `UpdateSinglePanel`. The background is left as it was.
void UIResourcesCanvas::EnableSinglePanel(Ref<Sprite> icon) {
    GetNode()->SetActive(true);
    requirmentPanels.front()->GetNode()->SetActive(true);
    requirmentPanels.front()->icon->sprite = icon;
}

void UIResourcesCanvas::UpdateSinglePanel(int count, int maxCount) {
    requirmentPanels.front()->requirmentText->SetText(fmt::format("{}/{}", count, maxCount));
}

} // namespace game

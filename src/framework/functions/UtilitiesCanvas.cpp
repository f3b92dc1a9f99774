/*
 * Carries points between spaces by way of the screen: a camera projects the world point, then the
 * UI camera maps the screen point into a rectangle. SwitchToRectTransform takes its camera from
 * the shared CameraHandler, which must exist by then.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPoints.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"

namespace Nerith::Core::Utilities {

Vector2 WorldToCanvasPoint(Ref<Canvas> canvas, Vector3 worldPos, Ref<Camera> worldCam,
                           Ref<Camera> uiCam) {
    const Ref<RectTransform> rect = RectTransform::Of(*canvas->GetNode());
    const Vector2 onScreen = UiPoints::WorldToScreen(worldPos, worldCam);
    return UiPoints::ScreenToLocal(*rect, onScreen, uiCam).value_or(Vector2(0));
}

void AllignRectToWorldPoint(Ref<RectTransform> rectToAlign, Vector3 worldPos, Ref<Camera> worldCam,
                            Ref<Camera> uiCam) {
    const Ref<Canvas> canvas = rectToAlign->FindInParents<Canvas>();
    const Vector2 point = WorldToCanvasPoint(canvas, worldPos, worldCam, uiCam);
    rectToAlign->GetNode()->SetLocalPosition({point, 0});
}

Vector2 SwitchToRectTransform(Ref<RectTransform> from, Ref<RectTransform> to) {
    const Ref<Camera> uiCam = CameraHandler::instance->uiCamera;
    const Vector2 onScreen = UiPoints::WorldToScreen(from->Position(), uiCam);
    const Vector2 local = UiPoints::ScreenToLocal(*to, onScreen, uiCam).value_or(Vector2(0));
    // `local` is measured from where `to` now stands, so it is added to the current anchored
    // position. If the mapping fails, that position comes back unchanged.
    return to->AnchoredPosition() + local;
}

} // namespace Nerith::Core::Utilities

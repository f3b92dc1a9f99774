/*
 * Fills in a toast after UIPopups has started it. Each call writes to the shared toast and returns
 * a copy of this small handle, which is what lets calls be chained. The setters for position,
 * animation, icon and text also record their values in the toast's data, and SetAnimation reads
 * back the duration and the space from there.
 */
#include "framework/toasts/PopupExtensions.h"

#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"
#include "framework/toasts/PopupKinds.h"

namespace Nerith::Core {
namespace {

constexpr float toastPunch = 0.01f;
constexpr int toastVibrations = 3;
constexpr float riseOnCanvas = 35;
constexpr float riseInWorld = 2;

} // namespace

PopupExtensions PopupExtensions::SetPositionData(PopupSpace space, Vector3 worldPosition,
                                                 Ref<Node> parent) const {
    if (!popup) {
        return *this;
    }

    popup->data.popupSpace = space;
    popup->data.worldPosition = worldPosition;
    popup->data.parent = parent;

    if (space == PopupSpace::WorldSpace) {
        StandInWorld(worldPosition, parent);
    } else {
        const CameraHandler& cameras = *CameraHandler::instance;
        Utilities::AllignRectToWorldPoint(popup->rectTransform, worldPosition, cameras.mainCamera,
                                          cameras.uiCamera);
    }
    return *this;
}

void PopupExtensions::StandInWorld(Vector3 position, Ref<Node> parent) const {
    Node& node = *popup->GetNode();
    // A reused toast may have its canvas from an earlier showing, so one is added only when none
    // is found.
    node.FindOrAdd<Canvas>()->SetMode(CanvasMode::World);
    node.SetParent(parent);

    // Leaving the canvas keeps that one's scale, which a toast that is reused would not have.
    node.SetLocalScale(Vector3(popup->data.size, 1));

    // The main camera does not draw the layer of the screens.
    node.SetLayer(0);

    // The toast looks along the horizontal direction from the camera to itself, so a camera above
    // it does not tilt it. From a camera at (0, 5, -10), a toast at the origin looks along +z.
    const Vector3 toCamera = Normalized(CameraHandler::MainCamera()->Position() - position);
    node.SetPose(position, LookRotation(-Horizontal(toCamera)));
}

PopupExtensions PopupExtensions::SetAnimation(PopupAnimation animation) const {
    if (!popup) {
        return *this;
    }

    popup->data.animationType = animation;
    const float duration = popup->data.duration;
    if (animation == PopupAnimation::PunchScale) {
        // Lasts as long as the toast, on the same real time as its fades.
        tween::PunchScale(popup->GetNode(), toastPunch, duration, toastVibrations).SetRealTime();
        return *this;
    }

    // The space decides what is moved and how far, since canvas and world units differ. It is
    // CanvasSpace until SetPositionData says otherwise, which is why the position comes first.
    const tween::Tween rise =
        popup->data.popupSpace == PopupSpace::CanvasSpace
            ? tween::AnchoredMoveY(popup->rectTransform, riseOnCanvas, duration)
            : tween::MoveY(popup->GetNode(), riseInWorld, duration);
    // The rise is an offset from where the toast stands: an anchored height of 100 ends at 135,
    // not at 35.
    rise.SetRelative().SetEase(tween::Ease::Linear).SetRealTime();
    return *this;
}

PopupExtensions PopupExtensions::SetSprite(Ref<Sprite> sprite) const {
    if (const Ref<IImagePopup> withImage = popup.As<IImagePopup>()) {
        popup->data.icon = sprite;
        withImage->image()->sprite = sprite;
        // Keeps the icon's proportions when they differ from those of the image's rectangle.
        withImage->image()->preserveAspect = true;
    }
    return *this;
}

PopupExtensions PopupExtensions::SetText(const std::string& text, int fontSize) const {
    if (const Ref<ITextPopup> withText = popup.As<ITextPopup>()) {
        popup->data.text = text;
        popup->data.fontSize = static_cast<float>(fontSize);
        withText->text()->SetText(text);
        withText->text()->SetFontSize(popup->data.fontSize);
    }
    return *this;
}

PopupExtensions PopupExtensions::SetCountValue(float value, bool resetValue) const {
    if (const Ref<ICountValuePopup> counting = popup.As<ICountValuePopup>()) {
        // One count is shared by all toasts of this kind, and CountIconPopup::ProceedPopup may
        // have cleared it just before. Values of 5 and then 3 show "+5" and "+8"; with
        // `resetValue` the second shows "+3".
        float& count = *CountIconPopup::currentCount;
        count = (resetValue ? 0 : count) + value;
        counting->text()->SetText("+" + text::Shortest(count));
    }
    return *this;
}

} // namespace Nerith::Core

/*
 * Pops a badge in, keeps it throbbing and shrinks it away again, as RunEvent is told that a kind
 * of event starts or ends. The `isActive` flag of each bar lets Show and Hide act only on a
 * change, so repeated calls do not restart a tween. OnAfterFrame keeps the whole bar turned like
 * the camera.
 */
#include "game/characters/player/EventsStatusBar.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Database.h"

namespace game {
namespace {

constexpr float badgePopSeconds = 0.35f;
constexpr float badgeOvershoot = 2.5f;
constexpr float badgeThrobScale = 1.25f;
constexpr float badgeThrobDelay = 0.4f;
constexpr float badgeThrobSeconds = 0.4f;
constexpr float badgesFadeSeconds = 0.1f;

} // namespace

SKERRY_REGISTER(EventsStatusBar);

void EventsStatusBar::EventBar::Describe(Type<EventBar>& type) {
    type.Field("eventType", &EventBar::eventType);
    type.Field("image", &EventBar::image);
    type.Field("rect", &EventBar::rect).Required();
}

void EventsStatusBar::EventBar::Show() {
    if (std::exchange(isActive, true)) {
        return;
    }

    const Ref<Node> node = rect->GetNode();
    node->SetActive(true);
    Database::PlayEffect("white_poof", node->Position());
    Haptics::Impulse(HapticStrength::Heavy);

    // Ends a Hide that is still shrinking the badge, as its completion would deactivate the node
    // just shown.
    tween::Kill(node);
    tween::Scale(node, 1, badgePopSeconds).From(0).SetEase(tween::Ease::OutBack, badgeOvershoot);
    // Starts at 0.35 + 0.4 = 0.75 seconds, after the pop has ended, so the two tweens do not both
    // drive the scale.
    tween::Scale(node, badgeThrobScale, badgeThrobSeconds)
        .SetDelay(badgePopSeconds + badgeThrobDelay)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

void EventsStatusBar::EventBar::Hide() {
    if (!std::exchange(isActive, false)) {
        return;
    }

    const Ref<Node> node = rect->GetNode();
    // The throb is endless, so it has to be killed before the badge can shrink to zero.
    tween::Kill(node);
    tween::Scale(node, 0, badgePopSeconds).OnComplete({node, [node] { node->SetActive(false); }});
}

void EventsStatusBar::Describe(Type<EventsStatusBar>& type) {
    type.Base<UIScreen>();
    type.Field("_bars", &EventsStatusBar::_bars).Required();
}

void EventsStatusBar::OnAfterFrame() {
    if (const Ref<Camera> camera = CameraHandler::MainCamera()) {
        GetNode()->SetRotation(camera->GetNode()->Rotation());
    }
}

void EventsStatusBar::RunEvent(GameEventType eventType, bool state) {
    const auto bar = std::ranges::find(_bars, eventType, &EventBar::eventType);
    // A kind without a badge is ignored; of two bars with the same kind, only the first would
    // react.
    if (bar == _bars.end()) {
        return;
    }
    if (state) {
        bar->Show();
    } else {
        bar->Hide();
    }
}

void EventsStatusBar::SetStateCanvasGroup(bool enable) {
    tween::Fade(canvas, enable ? 1.0f : 0.0f, badgesFadeSeconds);
}

} // namespace game

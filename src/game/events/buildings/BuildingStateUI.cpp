/*
 * Draws a building's trouble as a pulsing bar and a zone that fades in and out. Values come in
 * through SetBarValue, which moves the fill each time but starts the show or hide tweens only when
 * the bar's hidden flag disagrees with the sign of the value. Each bar has its own flag, while the
 * zone and its one fade are shared.
 */
#include "game/events/buildings/BuildingStateUI.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"

namespace game {
namespace {

constexpr float barScale = 1.2f;
constexpr float barPopSeconds = 0.35f;
constexpr float barSwollenScale = 1.4f;
constexpr float barSwellDelay = 0.4f;
constexpr float barSwellSeconds = 0.7f;
constexpr float barShrinkSeconds = 0.25f;

constexpr float zoneAlpha = 0.5f;
constexpr float zoneFadeSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(BuildingStateUI);

void BuildingStateUI::StateInfoBar::Describe(Type<StateInfoBar>& type) {
    type.Field("state", &StateInfoBar::state);
    type.Field("rect", &StateInfoBar::rect).Required();
    type.Field("icon", &StateInfoBar::icon);
    type.Field("fillBar", &StateInfoBar::fillBar).Required();
}

void BuildingStateUI::StateInfoBar::Show() {
    const Ref<Node> node = rect->GetNode();
    hidden = false;
    node->SetActive(true);

    // A shrink still under way would fight the pop and then switch the node off.
    tween::Kill(node);
    tween::Scale(node, barScale, barPopSeconds).From(0).SetEase(tween::Ease::OutBack);
    // The delay of 0.4 s outlasts the pop of 0.35 s, so the two tweens do not drive the scale at
    // the same time.
    tween::Scale(node, barSwollenScale, barSwellSeconds)
        .SetDelay(barSwellDelay)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

void BuildingStateUI::StateInfoBar::Hide() {
    const Ref<Node> node = rect->GetNode();
    // Set at once, not when the shrink ends, so that a value rising meanwhile shows the bar again.
    hidden = true;

    tween::Kill(node);
    tween::Scale(node, 0, barShrinkSeconds).OnComplete({node, [node] { node->SetActive(false); }});
}

void BuildingStateUI::Describe(Type<BuildingStateUI>& type) {
    type.Field("_enterZone", &BuildingStateUI::_enterZone).Required();
    type.Field("_bars", &BuildingStateUI::_bars).Required();
}

void BuildingStateUI::OnCreate() {
    if (const Ref<Camera> camera = CameraHandler::MainCamera()) {
        GetNode()->SetRotation(LookRotation(camera->GetNode()->Forward()));
    }
}

void BuildingStateUI::SetBarValue(BuildingEventEnum state, float value) {
    const auto bar = std::ranges::find(_bars, state, &StateInfoBar::state);
    if (bar == _bars.end()) {
        return;
    }

    // The raw value is kept and only the drawing is clamped: 1.3 is stored as 1.3 and fills the
    // bar to 1.
    bar->fillValue = value;
    bar->fillBar->fillAmount = Clamp01(value);
    if (value > 0 && bar->hidden) {
        ShowZone();
        bar->Show();
    } else if (value <= 0 && !bar->hidden) {
        HideZone();
        bar->Hide();
    }
}

void BuildingStateUI::ShowZone() {
    _enterZone->GetNode()->SetActive(true);
    FadeZone(0, zoneAlpha);
}

void BuildingStateUI::HideZone() {
    // Starts from the present alpha, so a fade-in cut short at 0.2 sinks from there without a
    // jump.
    FadeZone(_enterZone->color.a, 0).OnComplete({this, [this] {
                                                     _enterZone->GetNode()->SetActive(false);
                                                 }});
}

tween::Tween BuildingStateUI::FadeZone(float from, float to) {
    const auto setAlpha = [this](float alpha) { _enterZone->color.a = alpha; };

    setAlpha(from);
    _zoneFade.Kill();
    _zoneFade = tween::Number(from, to, zoneFadeSeconds, {this, setAlpha});
    return _zoneFade;
}

} // namespace game

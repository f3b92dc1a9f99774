/*
 * Averages the frame rate over a short interval and draws the latest average on every frame.
 */
#include "game/debug/UIFpsCounter.h"

#include "engine/base/Text.h"
#include "engine/ui/ImmediateUi.h"

namespace game {
namespace {

const Rect fpsLabelArea{{5, 25}, {100, 25}};

} // namespace

SKERRY_REGISTER(UIFpsCounter);

void UIFpsCounter::Describe(Type<UIFpsCounter>& type) {
    type.Field("updateInterval", &UIFpsCounter::updateInterval);
}

void UIFpsCounter::OnFirstFrame() {
    timeleft = updateInterval;
    textStyle = {.size = 20, .bold = true, .color = Color::white};
}

void UIFpsCounter::OnFrame() {
    // A frame without elapsed time is not counted, as it would divide by zero, but the label is
    // still drawn.
    if (Time::Delta() > 0) {
        CountFrame();
    }
    ImmediateUi::Label(fpsLabelArea, text::Fixed(_fps, 2) + "FPS", textStyle);
}

void UIFpsCounter::CountFrame() {
    timeleft -= Time::Delta();
    // Dividing the scale by the scaled delta gives the real rate: at half speed, 0.5 / 0.01 is 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;

    if (timeleft <= 0) {
        _fps = accum / static_cast<float>(frames);
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}

} // namespace game

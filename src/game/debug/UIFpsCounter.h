#pragma once

#include "engine/ui/ImmediateUi.h"
#include "game/Prelude.h"

namespace game {

/// Shows the frames a second, averaged over a short while.
class UIFpsCounter final : public Component {
public:
    static void Describe(Type<UIFpsCounter>& type);

    float fps() const { return _fps; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void CountFrame();

    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float _fps = 0;
    ImmediateLabelStyle textStyle;
};

} // namespace game

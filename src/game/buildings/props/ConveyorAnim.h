#pragma once

#include "engine/graphics/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// A belt whose texture runs while a workshop works.
class ConveyorAnim final : public Component {
public:
    static void Describe(Type<ConveyorAnim>& type);

    void PlayConveyorAnimation();
    void StopConveyourAnimation() { _playTween.Kill(); }

private:
    float _conveyorSpeed = 1; ///< Repeats of the texture a second.
    Ref<Renderer> _conveyor;
    int _conveyorMatID = 0;
    tween::Tween _playTween;
};

} // namespace game

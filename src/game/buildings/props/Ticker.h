#pragma once

#include "engine/graphics/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// Scrolls a texture sideways for as long as it is enabled.
class Ticker final : public Component {
public:
    static void Describe(Type<Ticker>& type);

private:
    void OnEnable() override;
    void OnDisable() override { moveTween.Kill(); }

    Ref<Renderer> mesh;
    int numMat = 0;

    /// Seconds for one repeat of the texture; a negative number scrolls the other way.
    float speed = 1;
    tween::Tween moveTween;
};

} // namespace game

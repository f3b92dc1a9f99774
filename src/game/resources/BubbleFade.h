#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
class FadeGroup;
class RectTransform;
} // namespace engine

namespace game {

/// Fades a bubble in the world while the player stands under or behind it on the screen, so that
/// it never hides the builder, and brings it back once they have gone.
class BubbleFade final : public Component {
public:
    static void Describe(Type<BubbleFade>& type);

    Ref<FadeGroup> group;
    Ref<RectTransform> bubble; ///< What covers the screen.
    float fadedAlpha = 0.6f;

private:
    void OnAfterFrame() override;

    bool CoversPlayer(const Camera& camera, Vector3 feet) const;
};

} // namespace game

#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
class FadeGroup;
class Graphic;
class RectTransform;
} // namespace engine

namespace game {

class PlayerBehaviour;

/// While the player stands under or behind a bubble in the world on the screen, fades it, so that
/// it never hides the builder, and makes its panels backdrops, which give way to him, so that he is
/// seen whole and what the bubble holds stays readable over him. Once he has gone, brings it back.
class BubbleFade final : public Component {
public:
    static void Describe(Type<BubbleFade>& type);

    Ref<FadeGroup> group;      ///< Optional: what fades.
    Ref<RectTransform> bubble; ///< What covers the screen.
    std::vector<Ref<Graphic>> panels;
    float fadedAlpha = 0.6f;

private:
    bool _isCovering = false;

    void OnAfterFrame() override;

    /// Whether it covers the rectangle that a player of the usual height stands in.
    bool CoversPlayer(const Camera& camera, Vector3 feet) const;

    /// Whether it covers his body as it is drawn: on a pallet, say, he stands higher.
    bool CoversBody(const Camera& camera, const PlayerBehaviour& player) const;

    /// Whether the bubble or one of its panels, such as a tail that hangs out of it, covers this.
    bool Covers(const Camera& camera, const Rect& onScreen) const;
};

} // namespace game

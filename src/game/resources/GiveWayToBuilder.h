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
///
/// With `everyImage`, on the root of a canvas in the world, each image on the canvas (a button's
/// face, an icon) is a backdrop while it covers him, and its words stay over him.
class BubbleFade final : public Component {
public:
    static void Describe(Type<BubbleFade>& type);

    Ref<FadeGroup> group;      ///< Optional: what fades.
    Ref<RectTransform> bubble; ///< What covers the screen.
    std::vector<Ref<Graphic>> panels;
    float fadedAlpha = 0.6f;

    /// Every image below it, its own too, gives way to him while it covers him, save those of a
    /// bubble below it, which go with that bubble.
    bool everyImage = false;

private:
    bool _isCovering = false;

    /// The images that `everyImage` has made backdrops.
    std::vector<Ref<Graphic>> _givenWay;

    /// For `everyImage`: lets each image that covers one of these give way to him, and no other.
    void GiveWay(const Camera& camera, std::span<const Rect> player);

    void OnAfterFrame() override;

    /// The rectangles on the screen that a player of the usual height stands in at `feet`, and
    /// that his body is drawn in: on a pallet, say, he stands higher.
    static std::vector<Rect> PlayerRects(const Camera& camera, Vector3 feet,
                                         const PlayerBehaviour& player);

    /// Whether the bubble or one of its panels, such as a tail that hangs out of it, covers one.
    bool Covers(const Camera& camera, std::span<const Rect> player) const;
};

} // namespace game

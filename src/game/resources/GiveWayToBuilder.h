#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace engine {
class FadeGroup;
class RectTransform;
} // namespace engine

namespace game {

/// While the builder stands under or behind a bubble in the world on the screen, fades it, so that
/// it never hides him, and lets its panels give way to him, so that he is seen whole. Each of the
/// bubble's words and icons gives way too while it lies over him, and is drawn as ever elsewhere,
/// so that what he does not stand under stays readable. Once he has gone, brings it back.
///
/// With `everyGraphic`, on the root of a canvas, each graphic on the canvas (a button's face, an
/// icon, words) gives way to him while it covers him. On a canvas in the world he is then drawn
/// over it; on one of the screen, such as the toasts' and the flying icons', it is drawn faint.
/// The graphics are known as they come and go, not searched for in each frame.
class GiveWayToBuilder final : public Component, public GraphicKeeper {
public:
    static void Describe(Type<GiveWayToBuilder>& type);

    Ref<FadeGroup> group;      ///< Optional: what fades.
    Ref<RectTransform> bubble; ///< What covers the screen.
    std::vector<Ref<Graphic>> panels;
    float fadedAlpha = 0.6f;

    /// Every graphic below it, its own too, gives way to him while it covers him, save those of a
    /// bubble below it, which go with that bubble.
    bool everyGraphic = false;

    /// The graphics that give way to him one by one, for tests.
    std::span<const Ref<Graphic>> Graphics() const { return _graphics; }

private:
    /// A bubble keeps what it holds, and `everyGraphic` the graphics on its canvas.
    bool Keep(Graphic& graphic) override;
    void Drop(Graphic& graphic) override;

    void OnAfterFrame() override;

    /// Whether the bubble or one of its panels, such as a tail that hangs out of it, covers him.
    bool Covers() const;

    /// Whether the builder may be under it: he is near it in the world, or it is on the screen.
    bool IsNear(const std::optional<Vector3>& feet);

    /// Lets each graphic that covers him give way, and no other.
    void GiveWay(bool isNear);

    bool _isCovering = false;
    bool _hasGivenWay = false; ///< Whether one of `_graphics` may be giving way.
    std::vector<Ref<Graphic>> _graphics;
};

} // namespace game

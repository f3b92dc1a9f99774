#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace engine {
class FadeGroup;
class RectTransform;
class UiImage;
} // namespace engine

namespace game {

/// While the builder stands under or behind a bubble in the world on the screen, fades it, so that
/// it never hides him, and lets its panels give way to him, so that he is seen whole and what the
/// bubble holds stays readable over him. Once he has gone, brings it back.
///
/// With `everyImage`, on the root of a canvas in the world, each image on the canvas (a button's
/// face, an icon) gives way to him while it covers him, and its words stay over him. The images
/// are known as they come and go, not searched for in each frame.
class GiveWayToBuilder final : public Component, public GraphicKeeper {
public:
    static void Describe(Type<GiveWayToBuilder>& type);

    Ref<FadeGroup> group;      ///< Optional: what fades.
    Ref<RectTransform> bubble; ///< What covers the screen.
    std::vector<Ref<Graphic>> panels;
    float fadedAlpha = 0.6f;

    /// Every image below it, its own too, gives way to him while it covers him, save those of a
    /// bubble below it, which go with that bubble.
    bool everyImage = false;

    /// The images that give way to him one by one, for tests.
    std::span<const Ref<UiImage>> Images() const { return _images; }

private:
    /// A bubble keeps what it holds, and `everyImage` the images on its canvas.
    bool Keep(Graphic& graphic) override;
    void Drop(Graphic& graphic) override;

    void OnAfterFrame() override;

    /// Whether the bubble or one of its panels, such as a tail that hangs out of it, covers him.
    bool Covers() const;

    /// Lets each image that covers him give way, and no other.
    void GiveWay(bool isNear);

    bool _isCovering = false;
    bool _hasGivenWay = false; ///< Whether one of `_images` may be giving way.
    std::vector<Ref<UiImage>> _images;
};

} // namespace game

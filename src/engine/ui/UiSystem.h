#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerDispatcher.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A part of the UI that has a place of its own in the drawing order: an outermost canvas, or one
/// inside it that overrides the sorting.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    Ref<Camera> camera;

    /// The world, then cameras by depth, then the overlay; within each by order, then far to near.
    std::tuple<int, float, int, float> rank;

    bool IsInWorld() const { return root->Mode() == CanvasMode::World; }
};

/// Keeps the running canvases: fits them to the screen, hands them the touches, and draws them.
/// With no touch, no change and no picture to make, it has next to nothing to do.
class UiSystem final : public System, public DrawSource {
public:
    /// Canvases and rectangles are in place before any other component's creation step.
    static constexpr int placingPriority = -10000;

    UiSystem();

    void Add(Ref<Canvas> canvas);
    void Remove(Ref<Canvas> canvas);
    void PlaceLater(Ref<RectTransform> rect);

    /// In drawing order, with everything laid out. Good until the next call.
    std::span<const CanvasLayer> Layers();

    /// What the first touch is doing to the UI.
    const PointerDispatcher& Pointer() const { return _dispatcher; }

    int Order() const override { return order; }
    void BeginFrame() override { _dispatcher.Update(); }
    void Animate() override;
    void PrepareDraw() override;
    void Draw(DrawList& list) override;

private:
    static constexpr int order = -100; ///< After the input.

    void Settle();
    static CanvasLayer MakeLayer(Canvas& canvas, Canvas& root);
    static bool Shows(const CanvasLayer& layer, const View& view);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<RectTransform>> _unplaced;
    std::vector<CanvasLayer> _layers;

    /// Open over the steps that follow the frame, in which every bubble and marker in the world
    /// reads its rectangles and those of the HUD: each chain of parents is placed once in them,
    /// not again for every rectangle read.
    std::optional<RectTransform::PlacingPass> _afterFramePass;

    PointerDispatcher _dispatcher;
    Painter _painter;
};

} // namespace engine

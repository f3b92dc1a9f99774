/*
 * Keeps the list of canvases and turns it into sorted layers, which are drawn and searched for
 * hits. Settle brings everything up to date in a fixed order: canvases are fitted to the screen,
 * waiting rectangles are placed, then the layout is flushed. Layers calls it before building its
 * list, so Draw works on settled rectangles. Animate opens a placing pass that PrepareDraw closes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Canvases in the world are drawn together, after the world's own transparent things and what
/// shows through them. Those on the screen follow, one batch after another.
constexpr int worldCanvasOrder = DrawOrder::interface;
constexpr int screenCanvasOrder = 100000;

/// How far, in canvas units, the widgets of a canvas in the world may stick out of its rectangle.
constexpr float worldCanvasOverhang = 400;

} // namespace

UiSystem::UiSystem() {
    DrawSource::Add(this);
}

void UiSystem::Add(Ref<Canvas> canvas) {
    _canvases.push_back(canvas);
}

void UiSystem::Remove(Ref<Canvas> canvas) {
    std::erase(_canvases, canvas);
}

void UiSystem::PlaceLater(Ref<RectTransform> rect) {
    _unplaced.push_back(rect);
}

std::span<const CanvasLayer> UiSystem::Layers() {
    Settle();

    _layers.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        const Ref<Canvas> root = canvas->Root();
        // A nested canvas that does not override the sorting gets no layer of its own.
        if (root == canvas || canvas->overrideSorting) {
            _layers.push_back(MakeLayer(*canvas, *root));
        }
    }

    std::ranges::sort(_layers, [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.rank != b.rank ? a.rank < b.rank
                                : a.canvas->GetNode()->Precedes(*b.canvas->GetNode());
    });
    return _layers;
}

void UiSystem::Draw(DrawList& list) {
    _painter.Begin(list, worldCanvasOrder);
    for (const CanvasLayer& layer : Layers()) {
        if (Shows(layer, list.GetView())) {
            // Layers are sorted with the world first, so the order asked for never goes down.
            _painter.RaiseOrder(layer.IsInWorld() ? worldCanvasOrder : screenCanvasOrder);
            Guard(layer.canvas, [&] { CanvasWalk::Paint(layer, _painter); });
        }
    }
    _painter.Flush();
}

void UiSystem::Animate() {
    _afterFramePass.reset();
    _afterFramePass.emplace();
}

void UiSystem::PrepareDraw() {
    // The pass must end before Settle, which places rectangles anew.
    _afterFramePass.reset();
    Settle();
}

void UiSystem::Settle() {
    for (const Ref<Canvas>& canvas : _canvases) {
        canvas->FitToScreen();
    }

    for (const Ref<RectTransform>& rect : _unplaced) {
        // The rectangle may be gone since it was queued.
        if (rect) {
            rect->Place();
        }
    }
    _unplaced.clear();

    Layout::Flush();
}

CanvasLayer UiSystem::MakeLayer(Canvas& canvas, Canvas& root) {
    CanvasLayer layer{&canvas, &root, root.GetCamera()};
    if (layer.IsInWorld()) {
        const Vector3 eye = layer.camera ? layer.camera->Position() : Vector3();
        // The distance is negated so that far sorts before near: of two canvases with the same
        // order, 10 and 4 away, the ranks end in -10 and -4, and the one at 10 is drawn first.
        layer.rank = {0, 0, canvas.order, -glm::distance(eye, root.Position())};
    } else if (layer.camera) {
        layer.rank = {1, layer.camera->depth, canvas.order, 0};
    } else {
        layer.rank = {2, 0, canvas.order, 0};
    }
    return layer;
}

bool UiSystem::Shows(const CanvasLayer& layer, const View& view) {
    if (!layer.IsInWorld()) {
        return layer.camera ? view.camera == layer.camera : view.isOverlay;
    }

    const Node& node = *layer.root->GetNode();
    const Rect rect = layer.root->GetRect()->LocalRect();
    // The overhang counts on both sides: a canvas 200 wide is tested as 1000 wide.
    const Bounds reach{{rect.Center(), 0}, {rect.size + 2 * worldCanvasOverhang, 0}};
    return view.cullingMask.Contains(node.Layer()) &&
           view.frustum.Intersects(reach.Transformed(node.WorldMatrix()));
}

} // namespace engine

/*
 * Finds the nodes of the UI under a point on the screen. HitsAt goes through the system's layers
 * in drawing order, leaves out those that cannot be hit, and lets a HitWalk gather the hits of
 * each into one shared list. The walk follows a single ray per layer down the node tree, testing
 * targets and skipping branches that masks, fade groups or canvases close to it. The list is then
 * turned round, so that the last drawn comes first, and the public methods read their answers from
 * it.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPoints.h"

namespace engine {
namespace {

struct UiHit {
    Node* node = nullptr;
    bool isSmallControl = false; ///< Small enough to be given a wider reach than its rectangle.
    bool isExact = true;         ///< Within the rectangle itself.
};

// A yes leaves out the node and its whole branch, because Visit returns before it reaches the
// children. A disabled group has no say.
bool LetsRaysPass(const Node& node) {
    const Ref<FadeGroup> group = node.Find<FadeGroup>();
    const Ref<Canvas> canvas = node.Find<Canvas>();
    return (group && group->IsEnabled() && !group->blocksRaycasts) || (canvas && !canvas->raycasts);
}

bool IsTarget(const Node& node) {
    return PointerDispatcher::HasHandler<PointerHandler>(node) ||
           PointerDispatcher::HasHandler<DragHandler>(node) ||
           std::ranges::any_of(
               node.ComponentList(), [](const std::unique_ptr<Component>& component) {
                   const auto* graphic = component->As<Graphic>();
                   return graphic != nullptr && graphic->IsEnabled() && graphic->raycastTarget;
               });
}

/// Collects what a ray hits in one layer, in drawing order.
class HitWalk {
public:
    HitWalk(const CanvasLayer& layer, Vector2 screenPoint, std::vector<UiHit>& hits)
        : _layer(layer), _ray(UiPoints::ScreenRay(screenPoint, layer.camera)), _hits(hits) {}

    void Visit(Node& node) {
        if (CanvasWalk::Skips(_layer, node) || LetsRaysPass(node)) {
            return;
        }
        if (IsTarget(node)) {
            Test(node);
        }
        if (!IsCutOff(node)) {
            for (const std::unique_ptr<Node>& child : node.ChildList()) {
                Visit(*child);
            }
        }
    }

private:
    void Test(Node& node) {
        const Ref<RectTransform> transform = node.Find<RectTransform>();
        const auto point = transform ? UiPoints::RayToLocal(*transform, _ray) : std::nullopt;
        if (!point) {
            return;
        }

        const Rect rect = transform->LocalRect();
        const Ref<Control> control = node.Find<Control>();
        const bool isControl = control && control->IsEnabled() && control->TakesHits();
        // With a minimum of 80 a side, a control of 40 by 100 reaches 80 by 100 about its centre,
        // while one of 90 by 100 keeps its rectangle.
        const Vector2 reach = isControl ? glm::max(rect.size, Control::minHitSize) : rect.size;
        if (Rect{rect.Center() - reach / 2.0f, reach}.Contains(*point)) {
            _hits.push_back({&node, reach != rect.size, rect.Contains(*point)});
        }
    }

    // Concerns the children only: the mask's own node has been tested by then. A ray that misses
    // the mask's plane counts as cut off.
    bool IsCutOff(const Node& node) const {
        const Ref<Mask> mask = node.Find<Mask>();
        if (!mask || !mask->IsEnabled()) {
            return false;
        }
        const std::optional<Vector2> point = UiPoints::RayToLocal(*mask->GetRect(), _ray);
        return !point || !mask->Window().Contains(*point);
    }

    const CanvasLayer& _layer;
    Ray _ray;
    std::vector<UiHit>& _hits;
};

// The walk starts at the layer's own canvas, so fade groups above a nested one must be asked here.
// Without a camera, a canvas in the world cannot be hit.
bool CanBeHit(const CanvasLayer& layer) {
    for (Ref<Node> above = layer.canvas->GetNode()->Parent(); above; above = above->Parent()) {
        const Ref<FadeGroup> group = above->Find<FadeGroup>();
        if (group && group->IsEnabled() && !group->blocksRaycasts) {
            return false;
        }
    }
    if (!layer.camera) {
        return !layer.IsInWorld();
    }
    const bool isCulled =
        layer.IsInWorld() && !layer.camera->cullingMask.Contains(layer.root->GetNode()->Layer());
    return layer.camera->IsActiveAndEnabled() && !isCulled;
}

/// From the top down. Among small controls that lie side by side, the one really under the point
/// wins.
std::vector<UiHit> HitsAt(Vector2 screenPoint) {
    std::vector<UiHit> hits;
    for (const CanvasLayer& layer : Service<UiSystem>().Layers()) {
        if (CanBeHit(layer)) {
            HitWalk(layer, screenPoint, hits).Visit(*layer.canvas->GetNode());
        }
    }
    std::ranges::reverse(hits);

    // An exact hit on a small control moves to the front and the rest keep their order: near miss,
    // exact, panel becomes exact, near miss, panel. If the first exact hit is no small control,
    // nothing moves, so a near miss on a button still beats the panel behind it.
    const auto exact = std::ranges::find(hits, true, &UiHit::isExact);
    if (exact != hits.end() && exact->isSmallControl) {
        std::rotate(hits.begin(), exact, exact + 1);
    }
    return hits;
}

} // namespace

Ref<Node> UiRaycast::Top(Vector2 screenPoint) {
    const std::vector<UiHit> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front().node;
}

std::vector<Ref<Node>> UiRaycast::All(Vector2 screenPoint) {
    std::vector<Ref<Node>> nodes;
    for (const UiHit& hit : HitsAt(screenPoint)) {
        nodes.emplace_back(hit.node);
    }
    return nodes;
}

Ref<Node> UiRaycast::TapReceiver(Vector2 screenPoint) {
    return PointerDispatcher::ReceiverOf<PointerHandler>(Top(screenPoint));
}

} // namespace engine

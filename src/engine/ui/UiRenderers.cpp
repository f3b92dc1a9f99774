/*
 * Draws the renderers at and below a node as a part of its canvas. Paint wraps the painter's draw
 * list in a HostedDrawList and has each active renderer draw into it, which rewrites order, tint
 * and scissor before passing the calls on. OnAfterFrame walks the renderers in the same way to
 * hide them from the cameras, so that they do not appear a second time.
 */
#include "engine/ui/UiRenderers.h"

#include "engine/graphics/Renderer.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// A canvas may face away from the world's sun, and what is on it should be bright all the same.
constexpr float hostedSunBend = 1;

/// Passes on what renderers draw, at one order, under one tint and within the masks.
class HostedDrawList final : public DrawList {
public:
    // Order, tint and scissor are taken from the painter once, so the list is good for a single
    // Paint, and all that its renderers draw shares the one reserved order.
    HostedDrawList(Painter& painter, Color tint, std::vector<MeshInstance>& scratch)
        : _list(painter.List()),
          _order(painter.ReserveOrder()),
          _tint(painter.Tint() * tint),
          _scissor(painter.Scissor()),
          _instances(scratch) {}

    const View& GetView() const override { return _list.GetView(); }

    void AddMesh(const Mesh& mesh, const MeshStyle& style,
                 std::span<const MeshInstance> instances) override {
        // The caller's instances are read-only, so they are changed in a copy. The scratch vector
        // keeps its memory from one call to the next.
        _instances.assign(instances.begin(), instances.end());
        for (MeshInstance& instance : _instances) {
            instance.color = instance.color * _tint;
            instance.sunBend += hostedSunBend;
        }

        MeshStyle hosted = style;
        hosted.order = _order;
        hosted.scissor = _scissor;
        hosted.castsShadows = false;
        _list.AddMesh(mesh, hosted, _instances);
    }

    void AddTriangles(const TriangleBatch& batch) override { _list.AddTriangles(Hosted(batch)); }

    void AddBillboards(std::span<const Billboard> billboards, const TriangleBatch& style) override {
        _list.AddBillboards(billboards, Hosted(style));
    }

private:
    TriangleBatch Hosted(TriangleBatch batch) const {
        batch.order.order = _order;
        batch.tint = batch.tint * _tint;
        batch.scissor = _scissor;
        return batch;
    }

    DrawList& _list;
    int _order = 0;
    Color _tint;
    std::optional<Rect> _scissor;
    std::vector<MeshInstance>& _instances;
};

// Children that are switched off are passed over with their whole branch; the starting node itself
// is not asked.
template <class Visit>
void ForEachRenderer(const Node& node, Visit visit) {
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        auto* renderer = component->As<Renderer>();
        if (renderer != nullptr && renderer->IsActiveAndEnabled()) {
            visit(*renderer);
        }
    }
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        if (child->IsActiveSelf()) {
            ForEachRenderer(*child, visit);
        }
    }
}

} // namespace

SKERRY_REGISTER(UiRenderers);

void UiRenderers::Describe(Type<UiRenderers>& type) {
    DescribeGraphic(type);
}

// It prefers the size it already has, whatever width is offered.
Vector2 UiRenderers::PreferredSize(float) const {
    return GetRect()->Size();
}

void UiRenderers::Paint(Painter& painter, const Rect&) const {
    HostedDrawList list(painter, color, _instances);
    ForEachRenderer(*GetNode(), [&](Renderer& renderer) { renderer.Draw(list); });
}

void UiRenderers::OnAfterFrame() {
    ForEachRenderer(*GetNode(), [](Renderer& renderer) { renderer.HideFromCameras(); });
}

} // namespace engine

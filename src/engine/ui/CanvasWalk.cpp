#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Control.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float faintestAlpha = 0.002f;
constexpr float uprightTolerance = 0.001f;

/// How much of a graphic on a canvas of the screen is drawn while it gives way to a figure in the
/// world below it: enough to tell it is there, little enough to see him through it.
constexpr float givenWayAlpha = 0.2f;

float FadeOf(const Node& node) {
    const Ref<FadeGroup> group = node.Find<FadeGroup>();
    return group && group->IsEnabled() ? Clamp01(group->alpha) : 1;
}

/// The scale to rasterise at for something drawn at `scale`. It has few values, and 1 for a wide
/// range, so that what pops in or pulses is not rasterised anew in every frame.
float SteadyScale(float scale) {
    if (scale < 0.55f) {
        return 0.5f;
    }
    return scale < 1.25f ? 1 : std::min(std::ceil(scale * 2 - 0.25f) / 2, 8.0f);
}

/// In the world nothing is ever at exactly one scale, so the steps are even.
float SteadyWorldDensity(float density) {
    constexpr float stepsPerOctave = 2;
    const float steps = std::log2(Clamp(density, 0.5f, 8)) * stepsPerOctave;
    return std::exp2(std::ceil(steps - 0.3f) / stepsPerOctave);
}

Matrix4 ScalingAbout(Vector3 point, float scale) {
    return glm::translate(ComposeMatrix(point, {}, Vector3(scale)), -point);
}

/// What is left of a box of pixels, or of the whole view, within the box round a mask's window.
Rect Narrowed(const std::optional<Rect>& pixels, const Mask& mask, const View& view) {
    const Rect window = mask.Window();
    Vector2 min(infinity);
    Vector2 max(-infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = window.position + window.size * corner;
        const Vector2 pixel = view.ToPixel(mask.GetNode()->TransformPoint({point, 0}));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }

    const Rect outer = pixels.value_or(Rect{{}, view.pixelSize});
    return Rect::FromCorners(glm::clamp(min, outer.Min(), outer.Max()),
                             glm::clamp(max, outer.Min(), outer.Max()));
}

} // namespace

void CanvasWalk::Paint(const CanvasLayer& layer, Painter& painter) {
    Heritage heritage;
    for (Ref<Node> above = layer.canvas->GetNode()->Parent(); above; above = above->Parent()) {
        heritage.alpha *= FadeOf(*above);
    }

    painter.PopClips(0);
    layer.canvas->GetRect()->Place();
    CanvasWalk(layer, painter).Visit(*layer.canvas->GetNode(), heritage);
}

bool CanvasWalk::Skips(const CanvasLayer& layer, const Node& node) {
    if (!node.IsActiveSelf()) {
        return true;
    }
    const Ref<Canvas> canvas = node.Find<Canvas>();
    return canvas && canvas != layer.canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

CanvasWalk::CanvasWalk(const CanvasLayer& layer, Painter& painter)
    : _layer(layer),
      _painter(painter),
      _view(painter.List().GetView()),
      _scaleFactor(layer.root->ScaleFactor()) {}

void CanvasWalk::Visit(const Node& node, Heritage heritage) {
    if (Skips(_layer, node)) {
        return;
    }
    heritage.alpha *= FadeOf(node);
    if (heritage.alpha < faintestAlpha) {
        return;
    }

    const std::size_t outerClips = _painter.ClipCount();
    if (const Ref<RectTransform> transform = node.Find<RectTransform>()) {
        transform->PlaceWithinParent();
        const Rect rect = transform->_rect;

        const Ref<Control> control = node.Find<Control>();
        if (const float scale = control ? control->PressScale() : 1; scale != 1) {
            const Matrix4 dip = ScalingAbout(node.TransformPoint({rect.Center(), 0}), scale);
            heritage.press = heritage.press.value_or(Matrix4()) * dip;
        }
        PaintWidgets(node, rect, heritage);

        if (const Ref<Mask> mask = node.Find<Mask>(); mask && mask->IsEnabled()) {
            _painter.PushClip(mask->Window(), mask->radius);
            heritage.scissor = Narrowed(heritage.scissor, *mask, _view);
        }
    }

    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        Visit(*child, heritage);
    }
    _painter.PopClips(outerClips);
}

void CanvasWalk::PaintWidgets(const Node& node, const Rect& rect, const Heritage& heritage) {
    // A mask on the node cuts in this frame too.
    const Painter::Frame frame = FrameOf(node, heritage);
    _painter.SetFrame(frame);

    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        const auto* graphic = component->As<Graphic>();
        if (graphic != nullptr && graphic->IsEnabled()) {
            PaintGraphic(*graphic, rect, frame);
        }
    }
    _painter.SetBackdrop(false);
}

void CanvasWalk::PaintGraphic(const Graphic& graphic, const Rect& rect,
                              const Painter::Frame& frame) {
    // In the world, a figure is drawn over a graphic that gives way; on the screen it is faint.
    const bool isFaint = graphic.IsGivingWay() && !_layer.IsInWorld();
    if (isFaint) {
        Painter::Frame faint = frame;
        faint.tint.a *= givenWayAlpha;
        _painter.SetFrame(faint);
    }
    _painter.SetBackdrop(graphic.IsBackdrop() && _layer.IsInWorld());
    graphic.Paint(_painter, rect);
    if (isFaint) {
        _painter.SetFrame(frame);
    }
}

Painter::Frame CanvasWalk::FrameOf(const Node& node, const Heritage& heritage) const {
    const Matrix4& world = node.WorldMatrix();
    const Vector3 origin(world[3]);
    Painter::Frame frame{.toWorld = heritage.press ? *heritage.press * world : world,
                         .tint = Color::white.WithAlpha(heritage.alpha),
                         .scissor = heritage.scissor};

    if (_layer.IsInWorld()) {
        const float unit = glm::length(Vector3(world[1]));
        frame.density = SteadyWorldDensity(unit * _view.PixelsPerUnit(origin));
        return frame;
    }

    const Node& root = *_layer.root->GetNode();
    const Matrix4& rootWorld = root.WorldMatrix();
    const float rootUnit = glm::length(Vector3(rootWorld[1]));
    frame.density = _scaleFactor * SteadyScale(glm::length(Vector3(world[1])) / rootUnit);

    const float drift =
        glm::distance(world[0], rootWorld[0]) + glm::distance(world[1], rootWorld[1]);
    if (!heritage.press && drift < uprightTolerance * rootUnit) {
        const Vector2 onCanvas(root.InverseTransformPoint(origin));
        frame.pixelOrigin = Vector2(_view.pixelSize) / 2.0f + onCanvas * _scaleFactor;
    }
    return frame;
}

} // namespace engine

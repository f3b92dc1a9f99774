/*
 * Turns rectangles in a widget's space into triangles in the world and gathers them for the draw
 * list. Quad builds a polygon with the current frame, CutPolygon trims it once per clip, and
 * AddPolygon appends it to the open batch. Begin has to come first, as it sets the list, and Flush
 * last, since a batch waits here until something closes it.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/vector/Atlas.h"

namespace engine {
namespace {

constexpr int clipsPerCorner = 6;

// One end's colour will do, as the corners of a polygon share one tint.
FlatVertex BlendVertices(const FlatVertex& from, const FlatVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
}

} // namespace

void Painter::Begin(DrawList& list, int order) {
    _list = &list;
    _order = order;
    _frame = {};
    _isBackdrop = false;
    _clips.clear();
}

void Painter::Flush() {
    if (_indices.empty()) {
        return;
    }
    _list->AddTriangles({.vertices = _vertices,
                         .indices = _indices,
                         .texture = _texture,
                         .testsDepth = false,
                         .isBackdrop = _isBatchBackdrop,
                         .order = {_order}});
    _vertices.clear();
    _indices.clear();
}

void Painter::RaiseOrder(int order) {
    if (order > _order) {
        // A batch is sent with the order held at that moment, so it has to go before the order
        // changes.
        Flush();
        _order = order;
    }
}

int Painter::ReserveOrder() {
    // From order 3 this goes to 5 and hands out 4.
    RaiseOrder(_order + 2);
    return _order - 1;
}

Vector2 Painter::Snap(Vector2 point) const {
    if (!_frame.pixelOrigin) {
        return point;
    }
    // Rounds to the nearest pixel: with origin 10, density 2 and point 3.3, 16.6 becomes 17, which
    // gives 3.5. The extra 0.001 lets a half that arithmetic left slightly short still round up.
    const Vector2 pixel = glm::floor(*_frame.pixelOrigin + point * _frame.density + 0.501f);
    return (pixel - *_frame.pixelOrigin) / _frame.density;
}

void Painter::Quad(const Rect& area, Ref<Texture> texture, const Rect& uv, Color color) {
    const Color tinted = color * _frame.tint;
    if (tinted.a <= 0 || area.size.x <= 0 || area.size.y <= 0) {
        return;
    }

    _polygon.clear();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = area.position + area.size * corner;
        _polygon.push_back(
            {TransformPoint(_frame.toWorld, {point, 0}), uv.position + uv.size * corner, tinted});
    }
    for (const Plane& clip : _clips) {
        CutPolygon(clip);
    }
    AddPolygon(texture);
}

void Painter::Patch(const Rect& area, Color color) {
    const SpriteRegion white = Service<Atlas>().White();
    Quad(area, white.texture, white.uv, color);
}

void Painter::PushClip(Vector2 from, Vector2 direction) {
    // The line is fixed in the world by the frame set now; later frames do not move it. Uneven
    // scaling can tilt `left` off the perpendicular, so its share along the line, measured with a
    // unit vector, is taken out.
    const Vector3 along = Normalized(TransformVector(_frame.toWorld, {direction, 0}));
    const Vector3 left = TransformVector(_frame.toWorld, {-direction.y, direction.x, 0});
    const Vector3 inward = left - along * glm::dot(left, along);
    _clips.push_back({inward, -glm::dot(inward, TransformPoint(_frame.toWorld, {from, 0}))});
}

void Painter::PushClip(const Rect& area, float cornerRadius) {
    const float radius = Clamp(cornerRadius, 0, std::min(area.size.x, area.size.y) / 2);
    const Vector2 half = area.size / 2.0f - radius;
    const int count = 4 * (radius > 0 ? clipsPerCorner : 1);

    for (int side = 0; side < count; ++side) {
        // The sides are tangents that run anticlockwise, which puts the inside on their left: 4
        // for square corners, 24 in steps of 15 degrees for round ones.
        const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(count);
        const Vector2 outward(std::cos(angle), std::sin(angle));
        const Vector2 corner(Sign(outward.x) * half.x, Sign(outward.y) * half.y);
        PushClip(area.Center() + corner + outward * radius, {-outward.y, outward.x});
    }
}

void Painter::CutPolygon(const Plane& clip) {
    _cutPolygon.clear();
    for (std::size_t index = 0; index < _polygon.size(); ++index) {
        const FlatVertex& vertex = _polygon[index];
        const FlatVertex& next = _polygon[(index + 1) % _polygon.size()];
        const float depth = clip.SignedDistance(vertex.position);
        const float nextDepth = clip.SignedDistance(next.position);

        if (depth > 0) {
            _cutPolygon.push_back(vertex);
        }
        if ((depth > 0) != (nextDepth > 0)) {
            // Depths 3 and -1 put the new corner at 3/4. The divisor is not zero, as just one of
            // the two depths is above zero.
            _cutPolygon.push_back(BlendVertices(vertex, next, depth / (depth - nextDepth)));
        }
    }
    _polygon.swap(_cutPolygon);
}

void Painter::AddPolygon(Ref<Texture> texture) {
    if (_polygon.empty()) {
        return;
    }
    if (texture != _texture || _isBackdrop != _isBatchBackdrop) {
        Flush();
        _texture = texture;
        _isBatchBackdrop = _isBackdrop;
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    // A fan is enough, as a convex shape stays convex when cut: four corners from 8 give 8, 9, 10
    // and 8, 10, 11.
    for (std::uint32_t corner = first + 2; corner < _vertices.size(); ++corner) {
        _indices.insert(_indices.end(), {first, corner - 1, corner});
    }
}

} // namespace engine

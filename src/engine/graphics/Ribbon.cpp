/*
 * Turns a row of world points into a flat strip of triangles, two vertices to a point, with width,
 * colour and texture running along its length. A subclass supplies the points, which are fetched
 * again for each bounds check and each build. The strip may depend on the view, so it is rebuilt
 * for every camera that sees it and for every bake. Points, vertices and indices live in members
 * that the next build overwrites.
 */
#include "engine/graphics/Ribbon.h"

namespace engine {

SKERRY_REGISTER(Ribbon);

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Base<Renderer>();
    type.Field("startWidth", &Ribbon::startWidth);
    type.Field("endWidth", &Ribbon::endWidth);
    type.Field("widthCurve", &Ribbon::widthCurve);
    type.Field("colors", &Ribbon::colors);
    type.Field("facing", &Ribbon::facing);
    type.Field("textureMode", &Ribbon::textureMode);
}

Bounds Ribbon::GetBounds() const {
    const std::vector<Vector3>& points = RefreshPoints();

    // Starts at a real point, since starting at the origin would stretch the box to it. Without
    // points it sits at the node.
    Bounds bounds{points.empty() ? Position() : points.front(), {}};
    for (const Vector3& point : points) {
        bounds.Encapsulate(point);
    }
    // The strip reaches half its width to either side of the points: a width of 0.1 adds 0.05 on
    // each side.
    bounds.size += std::max(startWidth, endWidth);
    return bounds;
}

void Ribbon::Draw(DrawList& list) {
    const Bounds bounds = GetBounds();
    if (!list.GetView().frustum.Intersects(bounds)) {
        return;
    }
    BuildStrip(list.GetView());

    TriangleBatch batch = FlatStyle();
    batch.vertices = _vertices;
    batch.indices = _indices;
    // Sorts by the middle of the strip in place of the node's position, which may be far from the
    // points.
    batch.order.position = bounds.center;
    list.AddTriangles(batch);
}

void Ribbon::BakeMesh(Mesh& target, Camera& camera, bool inWorldSpace) {
    BuildStrip(View::Of(camera));

    MeshData data;
    for (const FlatVertex& vertex : _vertices) {
        data.positions.push_back(inWorldSpace ? vertex.position
                                              : GetNode()->InverseTransformPoint(vertex.position));
        data.uvs.push_back(vertex.uv);
        data.colors.push_back(vertex.color);
    }
    data.subMeshes.push_back({_indices});

    target.Edit() = std::move(data);
    target.RecalculateNormals();
}

const std::vector<Vector3>& Ribbon::RefreshPoints() const {
    // The subclass adds to the list, so the last call's points must go first.
    _worldPoints.clear();
    GetWorldPoints(_worldPoints);

    // A point that repeats the one before has no direction.
    const auto repeats = std::ranges::unique(
        _worldPoints, [](Vector3 first, Vector3 second) { return Approximately(first, second); });
    _worldPoints.erase(repeats.begin(), repeats.end());
    return _worldPoints;
}

void Ribbon::BuildStrip(const View& view) {
    _vertices.clear();
    _indices.clear();
    const std::vector<Vector3>& points = RefreshPoints();
    if (points.size() < 2) {
        return;
    }

    // The whole length is needed before the first vertex, because width and colour go by the part
    // of it covered. It is above zero here, as repeated points are gone and at least two are left.
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        length += glm::distance(points[index - 1], points[index]);
    }

    float along = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        along += index > 0 ? glm::distance(points[index - 1], points[index]) : 0;
        const float part = along / length;
        // For points at 0, 1 and 4 along a line, Stretch gives u 0, 0.25 and 1, and Tile gives 0,
        // 1 and 4.
        const float u = textureMode == TextureMode::Tile ? along : part;
        const Vector3 side = SideAt(index, view) * (WidthAt(part) / 2);

        _vertices.push_back({points[index] - side, {u, 0}, colors.Evaluate(part)});
        _vertices.push_back({points[index] + side, {u, 1}, colors.Evaluate(part)});
    }

    // Even vertices lie on one edge and odd ones on the other. Three points make six vertices, so
    // `first` is 0 and then 2, one quad for each segment.
    for (std::uint32_t first = 0; first + 2 < _vertices.size(); first += 2) {
        _indices.insert(_indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
}

float Ribbon::WidthAt(float part) const {
    // From 0.2 to 0.1, halfway along is 0.15; a curve that is 0.5 there makes it 0.075.
    return Lerp(startWidth, endWidth, part) *
           (widthCurve.Keys().empty() ? 1 : widthCurve.Evaluate(part));
}

Vector3 Ribbon::SideAt(std::size_t index, const View& view) const {
    constexpr float longestMitre = 2;

    // Reads the points that BuildStrip has just refreshed, and needs at least two.
    const std::vector<Vector3>& points = _worldPoints;
    const std::size_t last = points.size() - 1;
    const bool isClosed = Approximately(points.front(), points.back());
    const Vector3 point = points[index];
    // On a closed strip the first and last points take each other's neighbours, so both get the
    // same side and the seam meets. At an open end the neighbour is the point itself, and the
    // direction has to come from the one segment there is.
    const Vector3 before = index > 0 ? points[index - 1] : points[isClosed ? last - 1 : 0];
    const Vector3 after = index < last ? points[index + 1] : points[isClosed ? 1 : last];

    const Vector3 normal = NormalAt(point, view);
    const Vector3 sideIn = Normalized(glm::cross(point - before, normal));
    const Vector3 sideOut = Normalized(glm::cross(after - point, normal));
    const Vector3 side = Normalized(sideIn + sideOut);
    // On a straight run the dot is 1 and the length stays 1. At a right angle it is 0.707, so the
    // side grows to 1.41. The floor of a half stops sharp corners from shooting out beyond twice
    // the width.
    return side / std::max({glm::dot(side, sideIn), glm::dot(side, sideOut), 1 / longestMitre});
}

Vector3 Ribbon::NormalAt(Vector3 point, const View& view) const {
    switch (facing) {
    case Facing::Up:
        return axis::up;
    case Facing::NodeZ:
        return -GetNode()->Forward();
    case Facing::View:
        break;
    }
    return view.ToEye(point);
}

} // namespace engine

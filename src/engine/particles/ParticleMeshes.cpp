/*
 * Builds the little solids that particles are drawn as, each by turning a flat profile about the y
 * axis. A shape first becomes a Turned design, whose neighbouring rows and sides then give two
 * triangles for each face. Corners are either shared, for a smooth solid, or kept apart, for a
 * faceted one, before the normals are worked out from them. The finished mesh is kept in a static
 * table, so a shape is built once.
 */
#include "engine/particles/ParticleMeshes.h"

#include <array>

namespace engine {

namespace {

/// Keeps little things bright on their shaded side too.
constexpr float particleSunBend = 0.45f;

/// A solid that is turned about the y axis.
struct Turned {
    std::vector<Vector2> profile; ///< Radius and height, anticlockwise from the bottom.
    int sides = 10;
    float notch = 1; ///< What every other side's radius is multiplied by.
    Vector3 stretch{1, 1, 1};
    bool isFaceted = false;
    bool glows = false;
};

// Angle 0 points straight down, so 180 degrees runs from pole to pole and gives a closed ball. The
// last point is included: 4 segments make 5 points, and 360 degrees ends where it began, closing a
// ring's tube.
std::vector<Vector2> Arc(Vector2 centre, float radius, float degrees, int segments) {
    std::vector<Vector2> points;
    for (int point = 0; point <= segments; ++point) {
        const float angle =
            degrees * degreesToRadians * static_cast<float>(point) / static_cast<float>(segments);
        points.push_back(centre + radius * Vector2(std::sin(angle), -std::cos(angle)));
    }
    return points;
}

Turned DesignOf(ParticleShape shape) {
    const std::vector<Vector2> twoCones{{0, -0.5f}, {0.5f, 0}, {0, 0.5f}};
    switch (shape) {
    case ParticleShape::Star:
        // Ten sides with every other one drawn in, from a radius of 0.5 to 0.26, make five points.
        return {twoCones, 10, 0.52f, {1, 0.45f, 1}, true};
    case ParticleShape::Gem:
        return {twoCones, 4, 1, {0.7f, 1, 0.7f}, true};
    case ParticleShape::Leaf:
        return {Arc({}, 0.5f, 180, 4), 4, 1, {0.6f, 1, 0.14f}};
    case ParticleShape::Flame:
        return {
            .profile = {{0, -0.4f}, {0.24f, -0.33f}, {0.36f, -0.12f}, {0.27f, 0.16f}, {0, 0.6f}},
            .sides = 8,
            .glows = true};
    case ParticleShape::Ring:
        // The tube's centre lies at 0.48 and its radius is 0.02, so the outer edge comes to 0.5:
        // one unit across.
        return {.profile = Arc({0.48f, 0}, 0.02f, 360, 4), .sides = 32, .glows = true};
    default:
        return {Arc({}, 0.5f, 180, 7), 12};
    }
}

// A side equal to the number of sides comes round to side 0 again. With a notch that holds only
// for an even number, since the odd sides are the narrow ones.
Vector3 PointOn(const Turned& design, std::size_t row, int side) {
    const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(design.sides);
    const float radius = design.profile[row].x * (side % 2 == 1 ? design.notch : 1);
    return design.stretch *
           Vector3(radius * std::sin(angle), design.profile[row].y, radius * std::cos(angle));
}

/// A smooth solid shares the vertices that coincide.
void AddCorner(MeshData& data, Vector3 position, bool isFaceted) {
    const auto isSame = [&](Vector3 other) { return !isFaceted && Approximately(other, position); };
    const auto index = std::ranges::find_if(data.positions, isSame) - data.positions.begin();
    // An index equal to the size means that nothing matched; the position added here then gets
    // that very index.
    if (index == std::ssize(data.positions)) {
        data.positions.push_back(position);
    }
    data.subMeshes.front().indices.push_back(static_cast<std::uint32_t>(index));
}

void AddTriangle(MeshData& data, const std::array<Vector3, 3>& corners, bool isFaceted) {
    const auto& [a, b, c] = corners;
    // Where the profile touches the axis, all sides meet in one point and one of a face's two
    // triangles has no area. A star thus keeps 20 of its 40.
    if (Approximately(a, b) || Approximately(b, c) || Approximately(c, a)) {
        return;
    }
    for (const Vector3& corner : corners) {
        AddCorner(data, corner, isFaceted);
    }
}

Ref<Mesh> Turn(const Turned& design) {
    MeshData data;
    data.subMeshes.resize(1);
    for (std::size_t row = 0; row + 1 < design.profile.size(); ++row) {
        for (int side = 0; side < design.sides; ++side) {
            const Vector3 lowNext = PointOn(design, row, side + 1);
            const Vector3 high = PointOn(design, row + 1, side);
            AddTriangle(data, {PointOn(design, row, side), lowNext, high}, design.isFaceted);
            AddTriangle(data, {high, lowNext, PointOn(design, row + 1, side + 1)},
                        design.isFaceted);
        }
    }
    // Waits for the triangles, as the number of vertices is not known before.
    data.lighting.assign(data.positions.size(), {particleSunBend, design.glows});

    const Ref<Mesh> mesh = Mesh::Create(std::move(data));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

Ref<Mesh> ParticleMesh(ParticleShape shape) {
    // Ring has to stay the last shape: one listed after it would fall outside the table, and at()
    // would throw.
    static std::array<Ref<Mesh>, static_cast<std::size_t>(ParticleShape::Ring) + 1> meshes;

    Ref<Mesh>& mesh = meshes.at(static_cast<std::size_t>(shape));
    if (!mesh) {
        mesh = shape == ParticleShape::Cube ? Mesh::Cube() : Turn(DesignOf(shape));
    }
    return mesh;
}

} // namespace engine

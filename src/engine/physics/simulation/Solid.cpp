/*
 * Answers overlap, distance and cast queries from a solid's convex shape or, when it has a mesh,
 * from the triangles near the query.
 */
#include "engine/physics/simulation/Solid.h"

#include "engine/physics/simulation/TriangleTree.h"

namespace engine {

bool Solid::Overlaps(const Convex& other) const {
    if (!mesh) {
        return shape.Overlaps(other);
    }
    return std::ranges::any_of(mesh->TrianglesNear(Extent::Of(other)),
                               [&](const Convex& triangle) { return other.Overlaps(triangle); });
}

bool Solid::Overlaps(const Solid& other) const {
    // Against a mesh the question is turned round, so that its triangles are tested with this
    // shape; two meshes give false.
    return other.mesh ? !mesh && other.Overlaps(shape) : Overlaps(other.shape);
}

Separation Solid::SeparationFrom(const Solid& other, float reach) const {
    // Stays at its default for two meshes, or when no triangle is near.
    Separation nearest;
    if (!mesh && !other.mesh) {
        nearest = shape.SeparationFrom(other.shape);
    } else if (!mesh) {
        for (const Convex& triangle : other.mesh->TrianglesNear(bounds.Grown(reach))) {
            const Separation separation = shape.SeparationFrom(triangle);
            if (separation.distance < nearest.distance) {
                nearest = separation;
            }
        }
    } else if (!other.mesh) {
        nearest = other.SeparationFrom(*this, reach);
        // The roles were swapped for the call, so the normal is turned back.
        nearest.normal = -nearest.normal;
    }
    return nearest;
}

std::optional<Impact> Solid::Cast(const Ray& ray, float radius, float maxDistance) const {
    if (!mesh) {
        return shape.Cast(ray, radius, maxDistance);
    }

    std::optional<Impact> first;
    const Extent swept = Extent::Around(ray.origin, ray.PointAt(maxDistance)).Grown(radius);
    for (const Convex& triangle : mesh->TrianglesNear(swept)) {
        // Each hit shortens the casts that follow: after one at 4 with a limit of 10, the rest go
        // only to 4.
        if (const auto impact = triangle.Cast(ray, radius, first ? first->distance : maxDistance)) {
            first = impact;
        }
    }
    return first;
}

} // namespace engine

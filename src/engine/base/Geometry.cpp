/*
 * Answers containment, overlap and ray questions for boxes, rectangles and planes. A box is stored
 * as centre and size, so growing it goes through its corners and back.
 */
#include "engine/base/Geometry.h"

namespace engine {

Bounds Bounds::FromCorners(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, max - min};
}

bool Bounds::Contains(Vector3 point) const {
    // Clamping leaves a point unchanged only if it is already inside, faces included.
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
           glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Each scaled column is a box edge after the transform, and their absolute parts add up to the
    // full spread. Edges of 2 and 4 turned by 45 degrees in their plane span 1.41 + 2.83 = 4.24
    // both ways.
    const Vector3 spanned = glm::abs(Vector3(matrix[0]) * size.x) +
                            glm::abs(Vector3(matrix[1]) * size.y) +
                            glm::abs(Vector3(matrix[2]) * size.z);
    return {TransformPoint(matrix, center), spanned};
}

bool Rect::Contains(Vector2 point) const {
    // The upper and right edges are left out, so rectangles side by side never both hold a point
    // on their shared edge.
    return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThan(point, Max()));
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(Min(), other.Max())) &&
           glm::all(glm::lessThan(other.Min(), Max()));
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    constexpr float parallel = 1e-7f;
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < parallel) {
        return std::nullopt;
    }
    // From 6 above a level plane, straight down gives -6 / -1 = 6; straight up gives -6, a miss.
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace engine

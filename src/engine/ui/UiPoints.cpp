/*
 * Carries points between the screen, the world and a rectangle's own plane. Towards a rectangle, a
 * screen point becomes a ray, which `RayToLocal` meets with the plane. Towards the screen, world
 * points are projected. Overloads that take no camera or projection get it from the canvas found
 * through the node's parents; without a camera, world x and y are used as screen coordinates.
 */
#include "engine/ui/UiPoints.h"

#include "engine/graphics/ScreenBox.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 UiPoints::WorldToScreen(Vector3 point, Ref<Camera> camera) {
    return Vector2(camera ? camera->WorldToScreenPoint(point) : point);
}

Ray UiPoints::ScreenRay(Vector2 screenPoint, Ref<Camera> camera) {
    constexpr float overlayEyeDistance = 1000;
    // Without a camera the ray starts at z -1000, and a plane that lies behind its start is not
    // hit.
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, -overlayEyeDistance}};
}

std::optional<Vector2> UiPoints::RayToLocal(const RectTransform& rect, const Ray& ray) {
    // Comes before the matrix is read, so that the matrix is that of the placed rectangle.
    rect.Place();
    const Matrix4& world = rect.GetNode()->WorldMatrix();

    // Solves origin + x * right + y * up = ray.origin + distance * ray.direction.
    const glm::dmat3 axes(Vector3(world[0]), Vector3(world[1]), -ray.direction);
    // Zero when the ray runs parallel to the plane, or when the rectangle is scaled to nothing
    // along x or y; there is then no single meeting point.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The first two numbers are local coordinates, as the axes carry the rectangle's scale: with
    // its origin at (100, 50) and a scale of 2, a hit at (140, 70) gives (20, 10). The third is
    // the distance along the ray, negative behind its start.
    const Vector3 solution(glm::inverse(axes) * glm::dvec3(ray.origin - Vector3(world[3])));
    return solution.z >= 0 ? std::optional(Vector2(solution)) : std::nullopt;
}

std::optional<Vector2> UiPoints::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint,
                                               Ref<Camera> camera) {
    return RayToLocal(rect, ScreenRay(screenPoint, camera));
}

std::optional<Vector2> UiPoints::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    return ScreenToLocal(rect, screenPoint, CameraOf(*rect.GetNode()));
}

bool UiPoints::Contains(const RectTransform& rect, Vector2 screenPoint) {
    const std::optional<Vector2> point = ScreenToLocal(rect, screenPoint);
    // A ray that misses the plane counts as outside.
    return point && rect.LocalRect().Contains(*point);
}

Vector2 UiPoints::ScreenCenter(const RectTransform& rect) {
    return WorldToScreen(rect.WorldCenter(), CameraOf(*rect.GetNode()));
}

Rect UiPoints::ScreenBounds(const RectTransform& rect) {
    return ScreenBounds(rect, ProjectionOf(*rect.GetNode()));
}

// Takes the projection ready made, so a caller with several rectangles under one canvas can work
// it out once.
Rect UiPoints::ScreenBounds(const RectTransform& rect,
                            const std::optional<Camera::Projection>& projection) {
    ScreenBox box(projection);
    for (const Vector3& corner : rect.WorldCorners()) {
        box.Add(corner);
    }
    return *box.Box();
}

Ref<Camera> UiPoints::CameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

std::optional<Camera::Projection> UiPoints::ProjectionOf(const Node& node) {
    const Ref<Camera> camera = CameraOf(node);
    return camera ? std::optional<Camera::Projection>(*camera) : std::nullopt;
}

} // namespace engine

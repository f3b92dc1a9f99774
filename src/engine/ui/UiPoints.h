#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine {

/// Converts points between the screen, in pixels from the bottom left, and rectangles. An empty
/// camera stands for an overlay. The forms that take none use that of the rectangle's canvas.
class UiPoints {
public:
    static Vector2 WorldToScreen(Vector3 point, Ref<Camera> camera);

    /// Where the screen point lies on the rectangle's plane, in its node's space; nothing when that
    /// plane is not in front of the camera there.
    static std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint,
                                                Ref<Camera> camera);
    static std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);

    /// The two halves of that, for many rectangles and one point.
    static Ray ScreenRay(Vector2 screenPoint, Ref<Camera> camera);
    static std::optional<Vector2> RayToLocal(const RectTransform& rect, const Ray& ray);

    static bool Contains(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 ScreenCenter(const RectTransform& rect);

    /// The smallest rectangle of the screen that holds the rectangle as its canvas shows it.
    static Rect ScreenBounds(const RectTransform& rect);

    /// The same through a camera taken once for many rectangles; none for an overlay.
    static Rect ScreenBounds(const RectTransform& rect,
                             const std::optional<Camera::Projection>& projection);

    /// The camera of the canvas that `node` is on.
    static Ref<Camera> CameraOf(const Node& node);

    /// That camera as it stands, taken once; none for an overlay.
    static std::optional<Camera::Projection> ProjectionOf(const Node& node);
};

} // namespace engine

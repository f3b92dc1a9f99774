/*
 * Gathers what drawing needs to know of a point of view, from a camera, a plain orthographic box
 * or the screen itself, and turns world points into pixels and directions with it.
 */
#include "engine/graphics/View.h"

#include "engine/graphics/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

View View::Of(Camera& camera) {
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    return {
        .camera = &camera,
        .isOrthographic = camera.orthographic,
        .position = camera.Position(),
        .rotation = camera.GetNode()->Rotation(),
        .viewProjection = viewProjection,
        .frustum = Frustum::FromMatrix(viewProjection),
        .pixelSize = camera.PixelSize(),
        .halfHeight = camera.HalfSizeAt(1).y,
        .cullingMask = camera.cullingMask,
    };
}

View View::Overlay() {
    constexpr float depthReach = 4000;

    const Vector2 half = Vector2(Screen::Size()) / 2.0f;
    // Centred on half the screen, so that the bottom left is the origin: a width of 1920 runs from
    // 960 - 960 = 0 to 1920.
    View view = Orthographic({half, 0}, {}, half, -depthReach, depthReach);
    view.isOverlay = true;
    view.pixelSize = Screen::Size();
    return view;
}

View View::Orthographic(Vector3 position, Quaternion rotation, Vector2 halfSize, float nearClip,
                        float farClip) {
    // The inverse of the view's pose: a point is first moved by -position and then turned back.
    // The conjugate is the inverse only for a rotation of unit length.
    const Matrix4 viewProjection =
        glm::ortho(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip) *
        glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    return {
        .isOrthographic = true,
        .position = position,
        .rotation = rotation,
        .viewProjection = viewProjection,
        .frustum = Frustum::FromMatrix(viewProjection),
        .halfHeight = halfSize.y,
    };
}

float View::PixelsPerUnit(Vector3 point) const {
    constexpr float nearest = 0.01f;

    // Depth along the view's forward axis, not the straight distance. The lower limit keeps points
    // at or behind the eye from dividing by zero or turning the answer negative. With 1080 pixels,
    // a half height of 0.5 and a depth of 10, a unit covers 108 pixels.
    const float distance =
        isOrthographic ? 1
                       : std::max(glm::dot(point - position, rotation * axis::forward), nearest);
    return static_cast<float>(pixelSize.y) / (2 * halfHeight * distance);
}

Vector2 View::ToPixel(Vector3 point) const {
    const Vector4 projected = viewProjection * Vector4(point, 1);
    // From -1 to 1 into 0 to 1, then into pixels: the middle of a view 800 wide is at 400.
    return (Vector2(projected) / projected.w + 1.0f) / 2.0f * Vector2(pixelSize);
}

Vector3 View::ToEye(Vector3 point) const {
    return isOrthographic ? rotation * -axis::forward : Normalized(position - point);
}

} // namespace engine

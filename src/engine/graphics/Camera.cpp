/*
 * Relates the world to a camera's picture through its size, its matrices and conversions of points
 * both ways. `HalfSizeAt`, half the view at a given distance, underlies those conversions and the
 * rays. They go through viewport space, and screen points differ from it only by a factor of
 * `PixelSize`. Cameras enter themselves in `RenderScene` while enabled, which is where `Main`
 * looks.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/frame/RenderScene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

SKERRY_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("targetTexture", &Camera::targetTexture);
    type.Field("drawsShadows", &Camera::drawsShadows);
    type.Field("grayscale", &Camera::grayscale);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : Service<RenderScene>().cameras) {
        // The tag wins at once, whatever the depth or target. Otherwise the lowest depth among
        // cameras without a texture wins, the earliest in the list on a tie; with none, the result
        // is empty.
        if (camera->GetNode()->Tag() == "MainCamera") {
            return camera;
        }
        if (!camera->targetTexture && (!first || camera->depth < first->depth)) {
            first = camera;
        }
    }
    return first;
}

Vector2Int Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float height = orthographic ? orthographicSize : distance * HalfFieldTangent();
    return {height * Aspect(), height};
}

// The remembered angle starts as NaN, which equals nothing, so the first call computes the
// tangent.
float Camera::HalfFieldTangent() const {
    // Every point brought to the screen asks, and the field of view seldom changes.
    if (fieldOfView != _tangentFieldOfView) {
        _halfFieldTangent = std::tan(fieldOfView * degreesToRadians / 2);
        _tangentFieldOfView = fieldOfView;
    }
    return _halfFieldTangent;
}

Matrix4 Camera::ViewMatrix() const {
    // Moves the eye to the origin, then undoes the rotation; a unit quaternion's conjugate is its
    // inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfSizeAt(nearClip);
    return orthographic
               ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
               : glm::perspective(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip);
}

Frustum Camera::GetFrustum() const {
    return Frustum::FromMatrix(ProjectionMatrix() * ViewMatrix());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return Projection(*this).ToScreen(world);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return Projection(*this).ToViewport(world);
}

// In perspective, the half height at distance 1 is the tangent itself, ready to be scaled by
// depth. The 1 in `_pixels` lets z through `ToScreen` unchanged.
Camera::Projection::Projection(const Camera& camera)
    : _toView(glm::conjugate(camera.GetNode()->Rotation())),
      _eye(camera.Position()),
      _orthographic(camera.orthographic),
      _halfHeight(camera.HalfSizeAt(1).y),
      _aspect(camera.Aspect()),
      _pixels(camera.PixelSize(), 1) {}

Vector3 Camera::Projection::ToViewport(Vector3 world) const {
    const Vector3 local = _toView * (world - _eye);
    // As `HalfSizeAt(local.z)` gives it.
    const float height = _orthographic ? _halfHeight : local.z * _halfHeight;
    const Vector2 half(height * _aspect, height);
    // Zero for a perspective point level with the eye, which has no place on the screen.
    if (half.y == 0) {
        return {};
    }
    // With a half height of 2, a local y of 1 gives 1 / 2 * 0.5 + 0.5 = 0.75.
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::Projection::ToScreen(Vector3 world) const {
    return ToViewport(world) * _pixels;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes `ToViewport`: 0.75 becomes 0.5 of the half height, so 1 when that is 2.
    const Vector2 across = (Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z);
    return Position() + GetNode()->TransformDirection({across, viewport.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    // Two points on the same pixel give the direction for both kinds of projection; `farClip` must
    // differ from `nearClip`.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Render() {
    Graphics::Render(*this);
}

void Camera::OnEnable() {
    Service<RenderScene>().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderScene>().cameras, this);
}

} // namespace engine

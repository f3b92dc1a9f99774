#pragma once

#include "engine/graphics/Camera.h"

namespace engine {

/// The point of view that a draw list is filled for.
struct View {
    static View Of(Camera& camera);

    /// Over everything, after the last camera: x and y are the screen's pixels.
    static View Overlay();

    /// A view without a camera, which sees from `nearClip` to `farClip` and no layer.
    static View Orthographic(Vector3 position, Quaternion rotation, Vector2 halfSize,
                             float nearClip, float farClip);

    /// Pixels to one world unit, for something at this point.
    float PixelsPerUnit(Vector3 point) const;

    /// The pixel, from the bottom left, at which a point in front of the eye is seen.
    Vector2 ToPixel(Vector3 point) const;

    /// The direction from a point toward the eye.
    Vector3 ToEye(Vector3 point) const;

    Ref<Camera> camera; ///< Empty for the overlay.
    bool isOverlay = false;
    bool isOrthographic = false;
    Vector3 position;
    Quaternion rotation;
    Matrix4 viewProjection;
    Frustum frustum;
    Vector2Int pixelSize{1, 1};
    float halfHeight = 1;  ///< Of the view; at a distance of 1 for a perspective one.
    LayerMask cullingMask; ///< Empty for the overlay.
};

} // namespace engine

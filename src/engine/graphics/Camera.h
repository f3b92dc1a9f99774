#pragma once

#include "engine/graphics/Frustum.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <limits>

namespace engine {

/// A view of the scene along its node's forward axis, drawn to the screen or into a texture.
class Camera final : public Component {
public:
    /// What is wiped before this camera draws.
    enum class Clear { Color, Depth, Nothing };

    static void Describe(Type<Camera>& type);

    /// The running camera tagged "MainCamera", else the first that draws to the screen.
    static Ref<Camera> Main();

    /// Of the target texture, or else of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;

    /// Half the width and height of what is seen, this far in front of the camera.
    Vector2 HalfSizeAt(float distance) const;

    /// Neither is affected by the node's scale. In view space the camera looks along +z.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Frustum GetFrustum() const;

    /// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left.
    /// Their z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// The camera as it stands, taken once to bring many points to the screen: what
    /// `WorldToScreenPoint` and `WorldToViewportPoint` find out afresh for each point, with the
    /// same results.
    class Projection {
    public:
        explicit Projection(const Camera& camera);

        Vector3 ToViewport(Vector3 world) const;
        Vector3 ToScreen(Vector3 world) const;

    private:
        Quaternion _toView;
        Vector3 _eye;
        bool _orthographic;
        /// Half the height seen: at any distance when orthographic, else at a distance of 1.
        float _halfHeight;
        float _aspect;
        Vector3 _pixels;
    };

    bool Sees(Vector3 point) const { return GetFrustum().Contains(point); }
    bool Sees(const Bounds& box) const { return GetFrustum().Intersects(box); }

    /// Draws into the target texture at once, running or not. Makes a context if there is none.
    void Render();

    float fieldOfView = 28; ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float nearClip = 1;
    float farClip = 300;

    float depth = 0; ///< Cameras draw by ascending depth.
    LayerMask cullingMask = LayerMask::All();
    Clear clear = Clear::Color;
    Color backgroundColor{0.11f, 0.55f, 0.88f, 1};
    Ref<RenderTexture> targetTexture;

    bool drawsShadows = true;

    /// Takes the colour out of everything drawn up to and including this camera.
    bool grayscale = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The tangent of half the field of view, found again only when that has changed.
    float HalfFieldTangent() const;

    mutable float _tangentFieldOfView = std::numeric_limits<float>::quiet_NaN();
    mutable float _halfFieldTangent = 0;
};

} // namespace engine

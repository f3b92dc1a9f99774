#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class CanvasMode {
    Overlay, ///< Over everything that cameras draw. One world unit is one pixel.
    Camera,  ///< Fills the view of its camera. Without one it is an overlay.
    World,   ///< Stands in the world like any other node, and is seen from behind its z axis.
};

/// Draws the widgets below it, parents first, and lets them be touched.
///
/// A canvas on the screen is scaled so that 720 x 1280 units always fit; on a screen of another
/// shape it is wider or taller than that. A canvas inside another is a part of that one, whatever
/// its mode, but may have an order of its own.
class Canvas final : public Widget {
public:
    static constexpr Vector2 referenceSize{720, 1280};

    static void Describe(Type<Canvas>& type);

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// What to convert its points through: none for an overlay, and for a canvas in the world the
    /// main camera, unless it was given another.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// The outermost canvas that this one lies in, or itself.
    Ref<Canvas> Root() const;

    /// Pixels to a canvas unit; 1 in the world.
    float ScaleFactor() const;

    /// Sizes and places a canvas on the screen now. It happens by itself in every frame.
    void FitToScreen();

    /// Higher orders are drawn later, and hit first.
    int order = 0;

    /// For a canvas inside another: whether `order` counts. If so, it also escapes outer masks.
    bool overrideSorting = false;

    /// Whether anything on it can be hit.
    bool raycasts = true;

    /// From the camera to a canvas that fills its view.
    float planeDistance = 10;

private:
    /// All that a canvas on the screen is fitted to.
    struct Fit {
        Vector2Int pixels;
        Vector3 center;
        Quaternion rotation;
        float height = 0; ///< In the world.

        bool operator==(const Fit&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    Fit WantedFit() const;
    Canvas* FindRoot() const;

    /// Changes whenever a canvas may have come to lie in another, or out of it: when one is made,
    /// is gone or is moved. The roots found before then are forgotten, as is a root destroyed.
    static inline std::uint64_t nestingVersion = 1;
    mutable std::uint64_t _rootVersion = 0;
    mutable Ref<Canvas> _root;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    Fit _fit;
};

} // namespace engine

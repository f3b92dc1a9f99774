/*
 * Fits an outermost canvas to the screen or to its camera's view, and leaves canvases inside
 * another to that one. `WantedFit` works out the target, and `FitToScreen` touches the node only
 * when it differs from the last one stored. Clearing `_fit` therefore forces a new placing.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The tighter axis decides, so the whole reference size fits: 1440 x 1920 pixels give ratios 2 and
// 1.5, hence 1.5 and a canvas of 960 x 1280 units.
float PixelsPerCanvasUnit(Vector2 pixels) {
    const Vector2 ratio = pixels / Canvas::referenceSize;
    return std::min(ratio.x, ratio.y);
}

} // namespace

SKERRY_REGISTER(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Priority(UiSystem::placingPriority);
    type.Field("mode", &Canvas::_mode);
    type.Field("camera", &Canvas::_camera);
    type.Field("order", &Canvas::order);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("raycasts", &Canvas::raycasts);
    type.Field("planeDistance", &Canvas::planeDistance);
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    _fit = {};
    FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
    const Ref<Canvas> root = Root();
    if (root->_mode == CanvasMode::Overlay) {
        return {};
    }
    // In camera mode a missing camera stays missing, and the canvas is treated as an overlay; only
    // a canvas in the world falls back on the main camera.
    return root->_camera || root->_mode == CanvasMode::Camera ? root->_camera : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

Canvas::Canvas() {
    ++nestingVersion;
}

Canvas::~Canvas() {
    ++nestingVersion;
}

Ref<Canvas> Canvas::Root() const {
    // Every image asks through its canvas for the camera, in every frame.
    if (_rootVersion != nestingVersion || !_root) {
        _root = FindRoot();
        _rootVersion = nestingVersion;
    }
    return _root;
}

Canvas* Canvas::FindRoot() const {
    // Starting at the parent keeps the canvas from finding itself.
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<Canvas> outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->FindRoot() : const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = Root();
    // Asks for the wanted fit, not the stored one, so the answer holds even before the root has
    // been fitted.
    return root->_mode == CanvasMode::World ? 1 : PixelsPerCanvasUnit(root->WantedFit().pixels);
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || WantedFit() == _fit) {
        return;
    }
    _fit = WantedFit();
    if (Root() != this) {
        return;
    }

    const Vector2 size = Vector2(_fit.pixels) / PixelsPerCanvasUnit(_fit.pixels);
    // With the pivot in the middle, the pose below places the canvas by its centre.
    GetRect()->SetPivot({0.5f, 0.5f});
    GetRect()->SetSize(size);

    Node& node = *GetNode();
    const float outerScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
    node.SetPose(_fit.center, _fit.rotation);
    // Divides out the parent's scale, so the world height comes to `_fit.height`: 1920 over 1280
    // units is 1.5, or 0.75 under a parent scaled by 2. A parent of scale 0 gives 0 instead of a
    // division by zero.
    node.SetLocalScale(outerScale != 0 ? _fit.height / size.y / outerScale : 0);
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    FitToScreen();
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(this);
}

void Canvas::OnHierarchyChanged() {
    ++nestingVersion;
    // A canvas moved out of another may want the same fit as before, and would otherwise not be
    // placed.
    _fit = {};
}

Canvas::Fit Canvas::WantedFit() const {
    if (_mode != CanvasMode::Camera || !_camera) {
        const Vector2 pixels = Screen::Size();
        return {Screen::Size(), {pixels / 2.0f, 0}, {}, pixels.y};
    }

    const Node& eye = *_camera->GetNode();
    return {_camera->PixelSize(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
            2 * _camera->HalfSizeAt(planeDistance).y};
}

} // namespace engine

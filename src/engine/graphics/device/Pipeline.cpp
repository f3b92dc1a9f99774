/*
 * Turns the planner's plans into finished pictures. A survey comes first; then each plan is
 * prepared and drawn before the next, because the device draws what was prepared last. Drawing
 * goes into multisampled targets that are resolved into textures at the end. Camera textures and
 * sprite pictures share `_textureSamples`, so nothing in it can be relied on from one use to the
 * next.
 */
#include "engine/graphics/device/Pipeline.h"

#include "engine/graphics/Screen.h"

namespace engine {

GpuTexture& Pipeline::DrawScreen() {
    constexpr Color emptyScreen{0.18f, 0.165f, 0.31f};

    BeginPicture();
    // Textures are filled first, so that the cameras drawing to the screen can show their new
    // contents.
    for (const Ref<Camera>& camera : _planner.Cameras()) {
        if (camera->targetTexture) {
            DrawCameraToTexture(*camera);
        }
    }

    _screen.Resize(Screen::Size());
    _screenSamples.Bind(_screen.Size());
    _device.ClearColor(emptyScreen);
    _device.ClearDepth();
    for (const Ref<Camera>& camera : _planner.Cameras()) {
        if (!camera->targetTexture) {
            const DrawPlan& plan = Prepare(_planner.Plan(*camera));
            // Preparing draws shadows and sprite pictures elsewhere, so the target is bound again.
            _screenSamples.Bind(_screen.Size());
            DrawCamera(*camera, plan, _screenSamples, _screen);
        }
    }

    const DrawPlan& overlay = Prepare(_planner.PlanOverlay());
    _screenSamples.Bind(_screen.Size());
    if (!overlay.commands.empty()) {
        // Without this, the depth of the scene could hide the overlay.
        _device.ClearDepth();
        _device.Draw(overlay);
    }

    _screenSamples.ResolveTo(_screen);
    return _screen;
}

void Pipeline::DrawToWindow() {
    const Vector2Int size = DrawScreen().Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The sizes differ if the device's limit has clamped `_screen`; the blit then stretches it.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, Screen::Width(), Screen::Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Pipeline::DrawToTexture(Camera& camera) {
    BeginPicture();
    DrawCameraToTexture(camera);
}

void Pipeline::BeginPicture() {
    _planner.Survey();
    _device.BeginPicture(_planner.Shores());
}

void Pipeline::DrawCameraToTexture(Camera& camera) {
    GpuTexture& target = _device.Refresh(*camera.targetTexture);
    const DrawPlan& plan = Prepare(_planner.Plan(camera));

    _textureSamples.Bind(target.Size());
    _device.ClearDepth();
    // The samples may still hold another drawing, so a camera that does not clear the colour
    // starts from the texture's own pixels.
    if (camera.clear != Camera::Clear::Color) {
        _device.Copy(target);
    }
    DrawCamera(camera, plan, _textureSamples, target);
    _textureSamples.ResolveTo(target);
}

void Pipeline::DrawCamera(Camera& camera, const DrawPlan& plan, MultisampleTarget& samples,
                          GpuTexture& result) {
    if (camera.clear == Camera::Clear::Color) {
        _device.ClearColor(camera.targetTexture ? camera.backgroundColor
                                                : camera.backgroundColor.WithAlpha(1));
    }
    if (camera.clear != Camera::Clear::Nothing) {
        _device.ClearDepth();
    }
    _device.Draw(plan);

    // The samples go through `result` to be read and come back in greys, along with whatever
    // earlier cameras drew there.
    if (camera.grayscale) {
        samples.ResolveTo(result);
        samples.Bind(result.Size());
        _device.Copy(result, 0);
    }
}

const DrawPlan& Pipeline::Prepare(const DrawPlan& plan) {
    // The list is emptied before the loop, so a request is served once, and new ones made
    // meanwhile do not disturb the iteration.
    for (const Ref<MeshSprite>& sprite : std::exchange(Service<RenderScene>().wantedPictures, {})) {
        if (sprite && sprite->mesh) {
            DrawPicture(*sprite);
        }
    }
    // Comes last, since each sprite's picture prepares a plan of its own.
    _device.Prepare(plan);
    return plan;
}

void Pipeline::DrawPicture(const MeshSprite& sprite) {
    GpuTexture& target = _device.Refresh(*sprite.Picture());
    const DrawPlan& plan = _planner.Plan(sprite);
    _device.Prepare(plan);

    _textureSamples.Bind(target.Size());
    _device.ClearColor(Color::clear);
    _device.ClearDepth();
    _device.Draw(plan);
    _textureSamples.ResolveTo(target);
}

} // namespace engine

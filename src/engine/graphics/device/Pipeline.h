#pragma once

#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/MultisampleTarget.h"
#include "engine/graphics/frame/FramePlanner.h"

namespace engine {

/// The order in which a picture is made: cameras that draw into textures, then those that draw to
/// the screen, then the overlay.
class Pipeline {
public:
    /// Gives the texture that holds the finished picture.
    GpuTexture& DrawScreen();

    void DrawToWindow();
    void DrawToTexture(Camera& camera);
    Image Read(RenderTexture& texture) { return _device.Refresh(texture).Read(); }

    DrawStats Stats() const { return _device.Stats(); }

private:
    void BeginPicture();
    void DrawCameraToTexture(Camera& camera);
    void DrawCamera(Camera& camera, const DrawPlan& plan, MultisampleTarget& samples,
                    GpuTexture& result);

    /// Draws the sprites' pictures that planning has asked for, and prepares the device.
    const DrawPlan& Prepare(const DrawPlan& plan);
    void DrawPicture(const MeshSprite& sprite);

    FramePlanner _planner;
    Device _device;
    MultisampleTarget _screenSamples;
    MultisampleTarget _textureSamples;
    GpuTexture _screen;
};

} // namespace engine

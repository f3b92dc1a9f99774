#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/Bindings.h"
#include "engine/graphics/device/GpuCopies.h"
#include "engine/graphics/device/GpuMesh.h"
#include "engine/graphics/device/GpuTexture.h"
#include "engine/graphics/device/Program.h"
#include "engine/graphics/device/ShadowMap.h"
#include "engine/graphics/frame/DrawPlan.h"
#include "engine/graphics/frame/ShoreMap.h"

#include <map>

namespace engine {

/// Carries out draw plans with OpenGL ES 3.0, in the current context.
class Device {
public:
    Device();

    /// Starts the count of `Stats` again, and frees the copies of assets that are gone.
    void BeginPicture(const ShoreMap& shores);

    /// Brings the texture's copy up to date. That may change the place that is drawn to.
    GpuTexture& Refresh(Texture& texture);

    /// Sends the plan's data and draws its shadows. That changes the place that is drawn to.
    void Prepare(const DrawPlan& plan);

    /// Draws the plan that was prepared last.
    void Draw(const DrawPlan& plan);

    void ClearColor(Color color);

    /// And the stencil, which marks what the silhouettes leave alone.
    void ClearDepth();

    /// Covers the place that is drawn to with a texture; at a saturation of 0, in greys.
    void Copy(const GpuTexture& texture, float saturation = 1);

    DrawStats Stats() const { return _stats; }

private:
    void CarryOut(RenderTexture::Work work, GpuTexture& target);
    void DrawShadows(const DrawPlan& plan);
    void SendView(const DrawPlan& plan, const View& view);

    Program& UseProgram(ProgramChoice choice);
    Program& UseSurface(const Surface& surface, const DrawCommand& command);
    void SetWater(Program& program, const WaterLook& look);
    void Bind(TextureUnit unit, const Ref<Texture>& texture, const GpuTexture& otherwise);

    void DrawInstances(const DrawPlan& plan, const DrawCommand& command, Program& program,
                       bool castersOnly);
    void DrawFlat(const DrawCommand& command);
    void Count(int indices);

    std::map<ProgramChoice, Program> _programs;
    std::map<int, ShadowMap> _shadowMaps; ///< By resolution.
    GpuCopies<GpuMesh> _meshes;
    GpuCopies<GpuTexture> _textures;
    GpuTexture _white;
    GpuTexture _transparent;

    GlTexture _shoreTexture;
    Rect _shoreArea;
    std::uint32_t _shoreVersion = 0;

    GlBuffer _viewBlock;
    GlBuffer _instances;
    GlVertexArray _flatLayout;
    GlBuffer _flatVertices;
    GlBuffer _flatIndices;

    DrawStats _stats;
};

} // namespace engine

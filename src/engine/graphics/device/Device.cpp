/*
 * Carries out draw plans with OpenGL. Prepare refreshes the textures, fills the shared buffers,
 * draws the shadow map and sends the view; Draw then runs the commands in their order and reads
 * those same buffers, so no other plan may be prepared between the two. Prepare can also change
 * the render target, so the target has to be bound after it. Render textures are painted inside
 * Prepare, by way of CarryOut, which runs Prepare and Draw for plans of its own.
 */
#include "engine/graphics/device/Device.h"

#include "engine/base/Time.h"
#include "engine/graphics/frame/RenderQueue.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using ProgramKind = ProgramChoice::Kind;

/// The uniform block of shaders/view.glsl, where its members are explained.
struct ViewBlock {
    // Copied to the buffer byte for byte, so the order and sizes must match the shader's block.
    // The two pairs, and then the four floats, each fill sixteen bytes.
    Matrix4 viewProjection;
    Matrix4 toShadowMap;
    Vector4 eye;
    Vector4 toSun;
    Color sunColor;
    Color skyColor;
    Color groundColor;
    Vector2 pixelSize;
    Vector2 levelRight;
    float shadowTapStep = 0;
    float shadowNormalOffset = 0;
    float shadowDepthBias = 0;
    float time = 0;
};

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Every shader gives colours that are multiplied by their alpha.
void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    // Reversed, the equation takes the new colour away from what is already there.
    glBlendEquation(blend == Blend::Subtractive ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    if (blend == Blend::Additive) {
        // Adds light but keeps the target's own alpha.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The alpha is already in the colour, so the source counts in full: 0.5 at an alpha of 0.5
        // over 1 gives 0.5 + 1 * 0.5 = 1.
        glBlendFunc(GL_ONE, blend == Blend::Subtractive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetScissor(const std::optional<Rect>& area) {
    SetEnabled(GL_SCISSOR_TEST, area.has_value());
    if (area) {
        // The corners are rounded, not the size, so areas that share an edge also meet on the same
        // pixel: 10.4 to 20.6 becomes 10 to 21, a width of 11. The size is held at zero or more
        // because glScissor refuses a negative one.
        const Vector2Int min = glm::round(area->Min());
        const Vector2Int size = glm::max(Vector2Int(glm::round(area->Max())) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

/// The stencil holds `silhouetteMark` where the nearest opaque thing has a silhouette or where a
/// silhouette has been drawn, so that a silhouette never covers its own mesh, nor itself twice; and
/// `showThroughMark` too where that mesh shows through, so that a backdrop gives way to it.
constexpr GLint silhouetteMark = 1;
// A bit of its own, so that both marks fit in one value: 1 | 2 = 3.
constexpr GLint showThroughMark = 2;

void SetStencil(bool writesDepth, const DrawCommand& command) {
    // Plain things that write depth take part too, since they have to wipe the marks of what they
    // cover.
    SetEnabled(GL_STENCIL_TEST, writesDepth || command.isSilhouette || command.isBackdrop);
    const GLint mark = command.showsThrough ? silhouetteMark | showThroughMark : silhouetteMark;
    if (command.isSilhouette) {
        // Where the silhouette mark is not set yet.
        glStencilFunc(GL_GREATER, mark, silhouetteMark);
        // Under the mask a mark of 1 or 3 counts as 1, which is greater only than 0. Drawing sets
        // the mark, so a second triangle on the same pixel fails.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (command.isBackdrop) {
        // Looks at the show-through bit alone and changes nothing, so a silhouette mark by itself
        // does not stop a backdrop.
        glStencilFunc(GL_EQUAL, 0, showThroughMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        // Writes 0 for a thing without a silhouette, so a wall in front clears the mark of the
        // mesh behind it. Where the depth test fails, the old mark stays.
        glStencilFunc(GL_ALWAYS, command.hasSilhouette ? mark : 0, ~0U);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
}

ProgramKind KindFor(const Surface& surface, const DrawCommand& command) {
    // These three cases go before the surface's shader: flat triangles have no mesh, and outlines
    // and silhouettes have programs of their own whatever the material says.
    if (command.mesh == nullptr) {
        return ProgramKind::Flat;
    }
    if (command.isOutline) {
        return ProgramKind::Outline;
    }
    if (command.isSilhouette) {
        return ProgramKind::Silhouette;
    }
    switch (surface.shader) {
    case Shader::Unlit:
        return ProgramKind::Unlit;
    case Shader::Water:
        return ProgramKind::Water;
    case Shader::Projector:
        return ProgramKind::Projector;
    case Shader::Lit:
        break;
    }
    return ProgramKind::Lit;
}

const void* IndexOffset(int index) {
    // With an index buffer bound, OpenGL takes this pointer as an offset in bytes: index 6 becomes
    // 24.
    return reinterpret_cast<const void*>(index * sizeof(std::uint32_t));
}

} // namespace

Device::Device() {
    _transparent.Resize({1, 1});
    _white.Resize({1, 1});
    // Bound in place of a missing picture or mask.
    _white.BindAsTarget();
    ClearColor(Color::white);

    // A shader must have a depth texture to read even when there are no shadows.
    _shadowMaps.try_emplace(1, 1);

    using Vertex = PackedFlatVertex;
    constexpr std::size_t stride = sizeof(Vertex);
    // The layout remembers which buffer feeds each attribute. Later fills replace the contents but
    // keep the buffer's name, so this is set up only once.
    glBindVertexArray(_flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
    FeedAttribute(Attribute::Lighting, 2, GL_FLOAT, stride, offsetof(Vertex, clip));
    FeedAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));

    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginPicture(const ShoreMap& shores) {
    // Counting starts here, so the numbers take in shadows and painted textures as well as the
    // main plan.
    _stats = {};
    _meshes.DropOrphans();
    _textures.DropOrphans();

    // Stores the new version while comparing the old one, so the map is sent only when it has
    // changed.
    if (std::exchange(_shoreVersion, shores.Version()) != shores.Version()) {
        _shoreArea = shores.Area();
        BindTexture(TextureUnit::Third, _shoreTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, shores.Size().x, shores.Size().y, 0, GL_RG,
                     GL_FLOAT, shores.Distances().data());
        // Needed for a texture without mipmaps: OpenGL's default filter expects them and would
        // treat the texture as incomplete.
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

GpuTexture& Device::Refresh(Texture& texture) {
    // This reference is held while CarryOut may add copies of other textures, so the store must
    // not move its entries.
    GpuTexture& copy = _textures.Of(texture);
    if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
        // Sized before it is painted. The work may use further textures, which come back through
        // here by way of Prepare.
        copy.Resize(target->Size());
        CarryOut(target->TakeWork(), copy);
    }
    copy.Refresh(texture);
    return copy;
}

void Device::Prepare(const DrawPlan& plan) {
    // Textures come first, since painting one uses the buffers that are filled below.
    for (const Surface& surface : plan.surfaces) {
        for (const Ref<Texture>& texture : {surface.texture, surface.alphaMask, surface.decalMap,
                                            surface.water.netTexture, surface.water.warpTexture}) {
            if (texture) {
                Refresh(*texture);
            }
        }
    }

    // The index buffer's binding belongs to the bound layout, so the layout has to come first.
    glBindVertexArray(_flatLayout);
    FillBuffer(GL_ARRAY_BUFFER, _flatVertices, plan.flatVertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices, plan.flatIndices, GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _instances, plan.instances, GL_STREAM_DRAW);

    if (!plan.shadowCommands.empty()) {
        DrawShadows(plan);
    }
    // Must follow the shadows, which put the sun's view into the same uniform block.
    SendView(plan, plan.view);
}

void Device::Draw(const DrawPlan& plan) {
    for (const DrawCommand& command : plan.commands) {
        Program& program = UseSurface(plan.surfaces[command.surface], command);
        if (command.mesh != nullptr) {
            DrawInstances(plan, command, program, false);
        } else {
            DrawFlat(command);
        }
    }
    // The scissor would also cut off a later glClear, and the next shadow pass sets neither the
    // stencil test nor the depth comparison itself.
    SetScissor(std::nullopt);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
}

void Device::ClearColor(Color color) {
    // Multiplied by alpha like every shader's colours: a red of 1 at an alpha of 0.5 is cleared to
    // 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    // glClear obeys the depth mask, which a see-through surface may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::Copy(const GpuTexture& texture, float saturation) {
    constexpr int corners = 3;

    UseProgram({ProgramKind::Copy}).Set("saturation", saturation);
    BindTexture(TextureUnit::Main, texture.Name());
    SetBlend(Blend::Opaque);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // No buffers feed this triangle, so its shader has only the corner's number to place it by.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, corners);
    Count(corners);
}

void Device::CarryOut(RenderTexture::Work work, GpuTexture& target) {
    // A clear is carried out even when there is nothing to paint.
    if (work.clear) {
        target.BindAsTarget();
        ClearColor(*work.clear);
    }

    RenderQueue queue;
    for (const SubMeshPaint& paint : work.paints) {
        // Each paint has its own projection, so each becomes a plan of its own, and later ones
        // land on top of earlier ones.
        queue.Begin({.viewProjection = paint.viewProjection}, Sun::Current(), std::nullopt);
        queue.AddPaint(paint);
        const DrawPlan& plan = queue.Finish();

        Prepare(plan);
        // Bound again for every paint, since Prepare may have just drawn to a shadow map or
        // another texture.
        target.BindAsTarget();
        if (paint.viewport) {
            const glm::ivec4 viewport(paint.viewport->position, paint.viewport->size);
            glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        }
        Draw(plan);
    }
}

void Device::DrawShadows(const DrawPlan& plan) {
    const int resolution = plan.shadows->resolution;
    // One map for each resolution, made at its first use and kept.
    ShadowMap& map = _shadowMaps.try_emplace(resolution, resolution).first->second;
    map.BeginDrawing();
    SendView(plan, plan.shadows->fromSun);

    SetBlend(Blend::Opaque);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a triangle cast, so mirrored instances need no special winding here.
    glDisable(GL_CULL_FACE);
    for (const DrawCommand& command : plan.shadowCommands) {
        DrawInstances(plan, command, UseProgram({ProgramKind::Caster, command.boneCount > 0}),
                      true);
    }
    // Stays bound through the draws that follow, as UseSurface fills only the other three units.
    BindTexture(TextureUnit::Shadow, map.Name());
}

void Device::SendView(const DrawPlan& plan, const View& view) {
    constexpr float depthBias = 0.03f;
    constexpr float normalOffsetInReaches = 1.2f;

    // The water's clock starts over before a float would make it stutter.
    constexpr double timeLoop = 7200;

    // Without its height this gives the view's right on level ground, for `levelRight`.
    const Vector3 right = view.rotation * axis::right;
    // The last part of `eye` tells the shader what the rest is: 0 for one direction shared by all
    // points, 1 for the eye's position.
    ViewBlock block{
        .viewProjection = view.viewProjection,
        .eye = view.isOrthographic ? Vector4(view.ToEye({}), 0) : Vector4(view.position, 1),
        .toSun = {Normalized(plan.lighting.toSun), 0},
        .sunColor = plan.lighting.sunColor,
        .skyColor = plan.lighting.skyColor,
        .groundColor = plan.lighting.groundColor,
        .pixelSize = view.pixelSize,
        .levelRight = Normalized(Vector2(right.x, right.z)),
        .time = static_cast<float>(std::fmod(Time::PreciseNow(), timeLoop)),
    };
    if (!plan.shadowCommands.empty()) {
        const ShadowVolume& shadows = *plan.shadows;
        // Takes -1 to 1 into the 0 to 1 of a texture: -1 * 0.5 + 0.5 = 0.
        block.toShadowMap =
            ComposeMatrix(Vector3(0.5f), {}, Vector3(0.5f)) * shadows.fromSun.viewProjection;
        // From texels to texture coordinates: 1.5 texels of 2048 are about 0.0007.
        block.shadowTapStep = shadows.softness / static_cast<float>(shadows.resolution);
        // Grows with the softness, since wider taps reach further along a slope: 1.5 gives 2.5 *
        // 1.2 = 3 texels.
        block.shadowNormalOffset =
            shadows.TexelSize() * (shadows.softness + 1) * normalOffsetInReaches;
        block.shadowDepthBias = depthBias / ShadowVolume::depth;
    }

    FillBuffer(GL_UNIFORM_BUFFER, _viewBlock, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBlock);
}

Program& Device::UseProgram(ProgramChoice choice) {
    // The choice is both the key and what the program is built from, so each combination is built
    // once, when it is first asked for.
    Program& program = _programs.try_emplace(choice, choice).first->second;
    program.Use();
    return program;
}

// Sets all of this state for every command, so that none depends on what the one before it left.
Program& Device::UseSurface(const Surface& surface, const DrawCommand& command) {
    const ProgramKind kind = KindFor(surface, command);
    const bool isOpaque = surface.blend == Blend::Opaque;

    SetBlend(surface.blend);
    SetScissor(surface.scissor);
    SetEnabled(GL_DEPTH_TEST, surface.testsDepth);
    // A silhouette shows only where something nearer hides it.
    glDepthFunc(command.isSilhouette ? GL_GREATER : GL_LEQUAL);
    // See-through surfaces leave the depth alone, so they do not hide what is drawn after them.
    glDepthMask(isOpaque);
    SetStencil(isOpaque && surface.testsDepth, command);
    SetEnabled(GL_CULL_FACE, !surface.isDoubleSided && kind != ProgramKind::Projector);
    // Meshes wind clockwise. Mirroring turns that round, and an outline turns it round on purpose
    // so that its back faces are the ones kept; a mirrored outline is turned twice and ends up
    // clockwise again.
    glFrontFace(command.isMirrored == command.isOutline ? GL_CW : GL_CCW);

    const bool isTextured = surface.texture || surface.alphaMask || surface.decalMap ||
                            surface.water.netTexture || surface.water.warpTexture;
    Program& program = UseProgram({kind, command.boneCount > 0, isTextured});
    program.Set("isOpaque", isOpaque ? 1.0f : 0.0f);
    // Water uses the same units for other textures, so it must not reach the bindings below.
    if (kind == ProgramKind::Water) {
        SetWater(program, surface.water);
        return program;
    }

    program.Set("emission", Vector4(surface.emission, 0));
    program.Set("textureTransform", surface.textureTransform);
    program.Set("skipsBackFaces", surface.skipsBackFaces ? 1.0f : 0.0f);
    // Bound even when the surface has none, or the shader would read what an earlier command left
    // there.
    Bind(TextureUnit::Main, surface.texture, _white);
    Bind(TextureUnit::Second, surface.alphaMask, _white);
    Bind(TextureUnit::Third, surface.decalMap, _transparent);
    return program;
}

void Device::SetWater(Program& program, const WaterLook& look) {
    program.Set("shoreArea", Vector4(_shoreArea.position, _shoreArea.size));
    program.Set("bands", look.bands);
    program.Set("deepDistance", look.deepDistance);
    program.Set("farDistance", look.farDistance);
    program.Set("bandWobble", look.bandWobble);
    program.Set("shoreAlpha", look.shoreAlpha);
    program.Set("foamColor", look.foamColor.ToVector());
    program.Set("foamWidth", look.foamWidth);
    program.Set("waveHeight", look.waveHeight);
    program.Set("tiling", Vector4(look.netTiling, look.warpTiling));
    program.Set("drift", Vector4(look.drift, 0, 0));
    program.Set("hasNetTexture", look.netTexture ? 1.0f : 0.0f);
    program.Set("hasWarpTexture", look.warpTexture ? 1.0f : 0.0f);

    Bind(TextureUnit::Main, look.netTexture, _white);
    Bind(TextureUnit::Second, look.warpTexture, _white);
    // Bound each time, because decals share this unit.
    BindTexture(TextureUnit::Third, _shoreTexture);
}

void Device::Bind(TextureUnit unit, const Ref<Texture>& texture, const GpuTexture& otherwise) {
    // Does not refresh the copy; Prepare has done that for every texture in the plan.
    BindTexture(unit, texture ? _textures.Of(*texture).Name() : otherwise.Name());
}

void Device::DrawInstances(const DrawPlan& plan, const DrawCommand& command, Program& program,
                           bool castersOnly) {
    GpuMesh& mesh = _meshes.Of(*command.mesh);
    mesh.Bind(*command.mesh);
    const GpuMesh::Range& range = mesh.RangeOf(command.subMesh);
    // Both counts start at range.first, so the indices that cast must lead the submesh's range.
    const int indices = castersOnly ? range.casting : range.count;
    if (indices == 0) {
        return;
    }

    if (command.boneCount > 0) {
        program.Set("bones", std::span(plan.bones).subspan(command.firstBone, command.boneCount));
    }

    // A draw call cannot start at a later instance, so the attributes do.
    const auto feed = [&](Attribute attribute, GLint count, std::size_t offset) {
        // With a `first` of 10, the attributes begin ten instances into the buffer.
        constexpr std::size_t stride = sizeof(PackedInstance);
        FeedAttribute(attribute, count, GL_FLOAT, stride, command.first * stride + offset, true);
    };
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    feed(Attribute::InstanceRow0, 4, 0);
    feed(Attribute::InstanceRow1, 4, sizeof(Vector4));
    feed(Attribute::InstanceRow2, 4, 2 * sizeof(Vector4));
    feed(Attribute::InstanceColor, 4, offsetof(PackedInstance, color));
    // Two floats from here on, so the member after `sunBend` must stay next to it.
    feed(Attribute::InstanceSettings, 2, offsetof(PackedInstance, sunBend));

    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, IndexOffset(range.first),
                            command.count);
    // 36 indices for 10 instances count as 360, or 120 triangles, in a single draw call.
    Count(indices * command.count);
}

void Device::DrawFlat(const DrawCommand& command) {
    // Drawing a mesh may have left another layout bound.
    glBindVertexArray(_flatLayout);
    glDrawElements(GL_TRIANGLES, command.count, GL_UNSIGNED_INT, IndexOffset(command.first));
    Count(command.count);
}

void Device::Count(int indices) {
    ++_stats.drawCalls;
    _stats.triangles += indices / 3;
}

} // namespace engine

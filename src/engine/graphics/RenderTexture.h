#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

#include <optional>

namespace engine {

/// One sub-mesh drawn into a render texture, with a material and a projection of its own.
struct SubMeshPaint {
    Ref<Mesh> mesh;
    int subMesh = 0;
    Matrix4 world;
    Surface surface; ///< From `Material::GetSurface`.
    Matrix4 viewProjection;
    std::optional<Rect> viewport; ///< In pixels; all of the texture by default.
};

/// A texture that cameras and paints draw into. Its pixels live with the graphics device.
class RenderTexture final : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    /// It starts out transparent.
    static Ref<RenderTexture> Create(Vector2Int size, Ref<Object> owner = {});

    Vector2Int Size() const override { return glm::max(_size, 1); }

    /// These two are carried out, in order, before the texture is next shown or read. So they need
    /// no graphics context.
    void Clear(Color color = Color::clear);
    void Paint(SubMeshPaint paint);

    /// Needs a graphics context, and makes an off-screen one if there is none.
    Image ReadPixels();

    /// Whether paints are waiting to be carried out, and so still hold their meshes.
    bool HasPendingPaints() const { return !_work.paints.empty(); }

    /// For the device: what is still to be carried out.
    struct Work {
        std::optional<Color> clear;
        std::vector<SubMeshPaint> paints;
    };
    Work TakeWork();

private:
    Vector2Int _size{256, 256};
    Work _work;
};

} // namespace engine

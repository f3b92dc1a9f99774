#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/frame/DrawPlan.h"

namespace engine {

/// Culls what is submitted for one view, sorts it, and joins it into as few draw calls as it can.
/// It keeps its memory from one use to the next.
class RenderQueue final : public DrawList {
public:
    void Begin(const View& view, const Lighting& lighting, std::optional<ShadowVolume> shadows);
    const DrawPlan& Finish();

    const View& GetView() const override { return _plan.view; }
    void AddMesh(const Mesh& mesh, const MeshStyle& style,
                 std::span<const MeshInstance> instances) override;
    void AddTriangles(const TriangleBatch& batch) override;
    void AddBillboards(std::span<const Billboard> billboards, const TriangleBatch& style) override;

    /// Never culled, since a projector draws at texture coordinates.
    void AddPaint(const SubMeshPaint& paint);

private:
    /// Its command counts in `_instances` or `_indices`, as submitted.
    struct Item {
        DrawCommand command;
        int order = 0;
        float distance = 0;
        int sequence = 0;
    };

    struct Visibility {
        bool isSeen = false;
        bool castsShadow = false;
    };

    Visibility Cull(const Mesh& mesh, const MeshStyle& style, const Matrix4& world) const;
    void AddInstance(DrawCommand command, const MeshStyle& style, const MeshInstance& instance,
                     Visibility visibility);
    void AddSilhouette(DrawCommand command, const MeshStyle& style, const MeshInstance& instance);
    void AddShowThrough(DrawCommand command, Surface surface, const MeshStyle& style,
                        const MeshInstance& instance);
    /// `setting` is an outline's width, or how dark a silhouette's edge is.
    int PackInstance(const MeshInstance& instance, Color tint, float setting = 0);
    void AddSorted(const DrawCommand& command, const DrawOrder& order);

    /// The index in the plan of this surface, but for its colour.
    int Intern(Surface surface);

    void SortByState(std::vector<Item>& items) const;
    void Emit(std::span<const Item> items, std::vector<DrawCommand>& commands);

    DrawPlan _plan;
    std::vector<Item> _casters;
    std::vector<Item> _opaque;
    std::vector<Item> _silhouettes;
    std::vector<Item> _showThroughs;
    std::vector<Item> _sorted;
    std::vector<PackedInstance> _instances;
    std::vector<std::uint32_t> _indices;

    std::vector<FlatVertex> _billboardVertices;
    std::vector<std::uint32_t> _billboardIndices;
};

} // namespace engine

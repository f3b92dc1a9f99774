#pragma once

#include "engine/graphics/MeshRenderer.h"

#include <unordered_map>

namespace engine {

/// Merges the static meshes that stand in one square of the ground into a chunk, which is culled
/// and drawn as one. A mesh that is larger than a square is cut up among several. It finds out for
/// itself what has changed, so that nothing is spent on it in frames that are not drawn.
class StaticBatcher {
public:
    static constexpr float chunkSide = 10;

    /// Frames for which something must have stayed the same before it is merged.
    static constexpr int restFrames = 30;

    /// Gives the renderers that are not merged, and so have to draw themselves.
    std::span<const Ref<Renderer>> Update(std::span<const Ref<Renderer>> renderers);

    void Draw(DrawList& list) const;

private:
    /// Everything that is baked into a chunk.
    struct Look {
        Ref<Mesh> mesh;
        std::uint32_t meshVersion = 0;
        Matrix4 world;
        Color color;
        float sunBend = 0;
        int layer = 0;
        bool castsShadows = false;

        bool operator==(const Look&) const = default;
    };

    struct Member {
        Look look;
        std::vector<Ref<Material>> materials;
        std::int64_t changedFrame = 0;
        std::uint32_t seenUpdate = 0;
        std::vector<std::size_t> chunks; ///< Empty while it is not merged.
    };

    /// The triangles that one member has in one chunk.
    struct Piece {
        const Member* member = nullptr;
        std::vector<std::uint32_t> indices;
    };

    struct Chunk {
        Vector2Int cell;
        int layer = 0;
        Ref<Material> material;
        std::vector<Piece> pieces;
        Ref<Mesh> mesh;
        bool isStale = false;
    };

    /// Returns whether it is merged.
    bool Track(const MeshRenderer& renderer, bool mergeAtOnce);
    void Merge(Member& member);
    void Withdraw(Member& member);
    Piece& PieceFor(Member& member, Vector2Int cell, Ref<Material> material);
    std::size_t ChunkFor(Vector2Int cell, int layer, Ref<Material> material);
    static void Rebuild(Chunk& chunk);
    static void Append(const Piece& piece, MeshData& data);

    std::unordered_map<std::uint32_t, Member> _members; ///< By the slot of the renderer's id.
    std::vector<Chunk> _chunks;
    std::vector<Ref<Renderer>> _loose;
    std::uint32_t _update = 0;
    std::int64_t _lastFrame = 0;
};

} // namespace engine

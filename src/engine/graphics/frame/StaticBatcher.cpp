/*
 * Joins static meshes into world-space chunks, one for each combination of ground square, layer
 * and material. Update tracks every candidate, withdraws those that changed or vanished, merges
 * those that have rested, and then rebuilds the chunks this touched; what it could not merge it
 * hands back. Members list their chunks by index, and the pieces in a chunk point back to their
 * member, so both sides must be undone together. Draw only submits what the last Update built.
 */
#include "engine/graphics/frame/StaticBatcher.h"

#include "engine/base/Time.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// Rounds down rather than toward zero, so that the squares on both sides of the origin stay apart:
// with a side of 10, x = 12 gives 1 and x = -3 gives -1.
Vector2Int CellOf(Vector3 point) {
    return {FloorToInt(point.x / StaticBatcher::chunkSide),
            FloorToInt(point.z / StaticBatcher::chunkSide)};
}

Vector3 MiddleOf(const MeshData& mesh, const std::array<std::uint32_t, 3>& corners) {
    const auto [a, b, c] = corners;
    return (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.0f;
}

} // namespace

// The span it returns points into _loose and holds until the next call.
std::span<const Ref<Renderer>> StaticBatcher::Update(std::span<const Ref<Renderer>> renderers) {
    constexpr float freshScene = 0.1f;

    // After a gap in the drawing there is no telling how long things have stood still.
    const bool followsGap = _update == 0 || Time::FrameCount() - _lastFrame > restFrames;
    const bool mergeAtOnce = followsGap || Time::SinceSceneLoad() < freshScene;
    _lastFrame = Time::FrameCount();
    ++_update;

    _loose.clear();
    for (const Ref<Renderer>& renderer : renderers) {
        const auto* ofMesh = renderer->isStatic ? dynamic_cast<MeshRenderer*>(&*renderer) : nullptr;
        // Track comes last on purpose: a renderer that may not be merged is not marked as seen, so
        // the sweep below takes it out of its chunks.
        if (ofMesh == nullptr || !ofMesh->CanBeMerged() || !Track(*ofMesh, mergeAtOnce)) {
            _loose.push_back(renderer);
        }
    }

    for (auto entry = _members.begin(); entry != _members.end();) {
        if (entry->second.seenUpdate == _update) {
            ++entry;
        } else {
            // Has to happen before the erase, because pieces still point at this member. Other
            // members keep their addresses, as an unordered_map does not move its elements.
            Withdraw(entry->second);
            entry = _members.erase(entry);
        }
    }

    // Rebuilding waits until all members are settled, so a chunk that several of them touched is
    // built once.
    for (Chunk& chunk : _chunks) {
        if (std::exchange(chunk.isStale, false)) {
            Rebuild(chunk);
        }
    }
    return _loose;
}

void StaticBatcher::Draw(DrawList& list) const {
    // The vertices are already in world space, so one default instance serves for each chunk.
    const MeshInstance inPlace;
    for (const Chunk& chunk : _chunks) {
        if (!chunk.pieces.empty() && list.GetView().cullingMask.Contains(chunk.layer)) {
            // Shadows are on for the whole chunk; which parts really cast them is written into
            // each vertex by Append.
            list.AddMesh(*chunk.mesh, {.materials = {&chunk.material, 1}, .castsShadows = true},
                         {&inPlace, 1});
        }
    }
}

// Any difference in look or materials takes the member out and starts its rest anew: changed in
// frame 100, it is merged in frame 130 at the earliest, unless merging at once.
bool StaticBatcher::Track(const MeshRenderer& renderer, bool mergeAtOnce) {
    const Node& node = *renderer.GetNode();
    const Look look{renderer.mesh,        renderer.mesh->Version(), node.WorldMatrix(),
                    renderer.color,       renderer.sunBend,         node.Layer(),
                    renderer.castsShadows};

    Member& member = _members[renderer.Id().index];
    member.seenUpdate = _update;
    if (member.look != look || member.materials != renderer.SharedMaterials()) {
        Withdraw(member);
        member.look = look;
        member.materials = renderer.SharedMaterials();
        member.changedFrame = Time::FrameCount();
    }

    if (member.chunks.empty() &&
        (mergeAtOnce || Time::FrameCount() - member.changedFrame >= restFrames)) {
        Merge(member);
    }
    return !member.chunks.empty();
}

void StaticBatcher::Merge(Member& member) {
    const Look& look = member.look;
    const MeshData& data = look.mesh->Data();
    const Bounds bounds = look.mesh->GetBounds().Transformed(look.world);
    const bool isLarge = std::max(bounds.size.x, bounds.size.z) > chunkSide;

    const float handedness = glm::determinant(glm::mat3(look.world));
    // A flattened or non-finite transform has no usable inverse for the normals. The member gets
    // no chunks, and its renderer goes on drawing itself.
    if (handedness == 0 || !std::isfinite(handedness)) {
        return;
    }

    for (std::size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh) {
        const Ref<Material> material = MeshStyle{member.materials}.MaterialFor(subMesh);
        const std::vector<std::uint32_t>& indices = data.subMeshes[subMesh].indices;

        Piece* piece = nullptr;
        Vector2Int pieceCell;
        // Indices left over after the last full triangle are ignored: of seven, the first six are
        // used.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + 1], indices[first + 2]};
            // Append looks up vertices by these indices unchecked, so a triangle that points past
            // the positions must be dropped here.
            if (std::ranges::max(corners) >= data.positions.size()) {
                continue;
            }
            // A mirroring transform turns triangles inside out; swapping two corners restores
            // their winding.
            if (handedness < 0) {
                std::swap(corners[1], corners[2]);
            }

            // A small mesh goes whole to the square under its centre, even where it sticks out:
            // one from x = 7 to 11 belongs to square 0. A large one is dealt out triangle by
            // triangle.
            const Vector2Int cell = CellOf(
                isLarge ? TransformPoint(look.world, MiddleOf(data, corners)) : bounds.center);
            // The pointer is kept only while the square stays the same, since PieceFor may grow
            // the vectors behind it.
            if (piece == nullptr || cell != pieceCell) {
                piece = &PieceFor(member, cell, material);
                pieceCell = cell;
            }
            piece->indices.insert(piece->indices.end(), corners.begin(), corners.end());
        }
    }
}

void StaticBatcher::Withdraw(Member& member) {
    // Only marks the chunks as stale. Their meshes keep the old triangles until Update rebuilds
    // them.
    for (const std::size_t index : member.chunks) {
        std::erase_if(_chunks[index].pieces,
                      [&](const Piece& piece) { return piece.member == &member; });
        _chunks[index].isStale = true;
    }
    member.chunks.clear();
}

StaticBatcher::Piece& StaticBatcher::PieceFor(Member& member, Vector2Int cell,
                                              Ref<Material> material) {
    const std::size_t index = ChunkFor(cell, member.look.layer, material);
    Chunk& chunk = _chunks[index];
    // During one Merge no other member adds pieces, so a piece this member already has here is the
    // last one. That also keeps its list of chunks free of duplicates.
    if (chunk.pieces.empty() || chunk.pieces.back().member != &member) {
        chunk.pieces.push_back({&member});
        chunk.isStale = true;
        member.chunks.push_back(index);
    }
    return chunk.pieces.back();
}

// Returns an index because the vector may move as it grows. Chunks are never erased, so the
// indices held by members stay good.
std::size_t StaticBatcher::ChunkFor(Vector2Int cell, int layer, Ref<Material> material) {
    auto chunk = std::ranges::find_if(_chunks, [&](const Chunk& other) {
        return other.cell == cell && other.layer == layer && other.material == material;
    });

    // Chunks that have emptied, as they all do with a change of scene, are used again.
    if (chunk == _chunks.end()) {
        chunk =
            std::ranges::find_if(_chunks, [](const Chunk& other) { return other.pieces.empty(); });
    }
    if (chunk == _chunks.end()) {
        chunk = _chunks.insert(chunk, {.mesh = Mesh::Create({})});
    }

    chunk->cell = cell;
    chunk->layer = layer;
    chunk->material = material;
    return chunk - _chunks.begin();
}

void StaticBatcher::Rebuild(Chunk& chunk) {
    MeshData data;
    data.subMeshes.emplace_back();
    for (const Piece& piece : chunk.pieces) {
        Append(piece, data);
    }
    chunk.mesh->Edit() = std::move(data);
}

// Copies just the vertices that the piece uses, each once. With 100 vertices already in the chunk,
// the source indices 7, 8, 7 become 100, 101, 100.
void StaticBatcher::Append(const Piece& piece, MeshData& data) {
    constexpr std::uint32_t notCopied = ~0U;

    const Look& look = piece.member->look;
    const MeshData& source = look.mesh->Data();
    // The inverse transpose keeps normals upright on their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(look.world));

    std::vector<std::uint32_t> copies(source.positions.size(), notCopied);
    for (const std::uint32_t index : piece.indices) {
        if (copies[index] == notCopied) {
            copies[index] = static_cast<std::uint32_t>(data.positions.size());

            const VertexLighting lighting = source.LightingAt(index);
            data.positions.push_back(TransformPoint(look.world, source.positions[index]));
            data.normals.push_back(Normalized(normalMatrix * source.NormalAt(index)));
            // What the renderer would set for the whole mesh goes into each vertex, since members
            // that differ in it share one draw.
            data.colors.push_back(source.ColorAt(index) * look.color);
            data.uvs.push_back(source.UvAt(index));
            data.lighting.push_back({lighting.sunBend + look.sunBend, lighting.facesUp,
                                     lighting.castsShadow && look.castsShadows});
        }
        data.subMeshes.front().indices.push_back(copies[index]);
    }
}

} // namespace engine

/*
 * Sorts painted triangles into pieces and, within a piece, into batches by chunk. A brush adds or
 * finds a piece, keeps its index, and asks MeshFor for the mesh to append to, which is created on
 * the first request. Vertices lie in their piece's space, so GetBounds applies the poses to
 * measure the whole.
 */
#include "engine/models/shapes/Sculpture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr float chunkSize = 12;

/// Shapes wider than a chunk share one of their own, so that the others' bounds stay tight.
constexpr Vector2Int wideChunk{std::numeric_limits<int>::max(), 0};

// The centre decides, so a shape is not split. Rounding down keeps the two sides of zero apart: a
// centre at -3 gives -1, and one at 3 gives 0.
Vector2Int ChunkOf(const Bounds& bounds) {
    if (std::max(bounds.size.x, bounds.size.z) > chunkSize) {
        return wideChunk;
    }
    return {FloorToInt(bounds.center.x / chunkSize), FloorToInt(bounds.center.z / chunkSize)};
}

} // namespace

outline::Points Deck::Corners() const {
    const Vector2 along = Normalized(to - from);
    const Vector2 left = Vector2(-along.y, along.x) * (width / 2);
    return {from + left, to + left, to - left, from - left};
}

int Sculpture::AddPiece(Piece piece) {
    // The model itself has an empty name, so in a model no other piece can go without one.
    if (_layout == Layout::Model &&
        std::ranges::find(_pieces, piece.name, &Piece::name) != _pieces.end()) {
        throw std::invalid_argument(fmt::format("there already is a part '{}'", piece.name));
    }

    _pieces.push_back(std::move(piece));
    return static_cast<int>(_pieces.size()) - 1;
}

int Sculpture::FindPiece(std::string_view name) const {
    const auto found = std::ranges::find(_pieces.rbegin(), _pieces.rend(), name, &Piece::name);
    if (found == _pieces.rend()) {
        throw std::invalid_argument(fmt::format("there is no part or bone '{}' yet", name));
    }
    return static_cast<int>(_pieces.rend() - found) - 1;
}

MeshData& Sculpture::MeshFor(int piece, const Bounds& bounds) {
    const Vector2Int chunk = _layout == Layout::Scenery ? ChunkOf(bounds) : Vector2Int(0);
    std::vector<Batch>& batches = _pieces[piece].batches;

    const auto found = std::ranges::find(batches, chunk, &Batch::chunk);
    if (found != batches.end()) {
        return found->mesh;
    }
    // The mesh starts with one submesh because painting appends to the front one. The reference
    // holds until this piece gets another batch.
    return batches.emplace_back(Batch{chunk, {.subMeshes = {SubMesh()}}}).mesh;
}

Bounds Sculpture::GetBounds() const {
    Vector3 min(infinity);
    Vector3 max(-infinity);
    for (const Piece& piece : _pieces) {
        for (const Batch& batch : piece.batches) {
            for (const Vector3& position : batch.mesh.positions) {
                const Vector3 placed = TransformPoint(piece.pose, position);
                min = glm::min(min, placed);
                max = glm::max(max, placed);
            }
        }
    }
    // Without any vertices, min is still infinite here.
    return IsFinite(min) ? Bounds::FromCorners(min, max) : Bounds{};
}

} // namespace engine

#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/models/geometry/Outline.h"

#include <string>
#include <vector>

namespace engine {

/// How far the sea lies below the grass.
inline constexpr float seaLevel = -1.25f;

/// A stretch of bridge or pier that can be walked on, at the height of the grass.
struct Deck {
    Vector2 from;
    Vector2 to;
    float width = 0;
    bool isDeadEnd = false; ///< Whether it is closed off at `to`.

    /// Its corners, starting with the long side to the left of `from`.
    outline::Points Corners() const;
};

/// What shapes mean to their surroundings, as figures seen from above.
struct SiteMarks {
    std::vector<outline::Points> taken; ///< Nothing is scattered here.
    std::vector<outline::Points> solid; ///< Nobody walks here.
    std::vector<outline::Points> wet;   ///< The sea foams round these.
    std::vector<Deck> decks;
};

/// Everything that drawing a list of shapes leaves behind: coloured triangles, sorted into the
/// pieces that become nodes, and the marks on the site.
class Sculpture {
public:
    /// Triangles that are drawn together, in their piece's space.
    struct Batch {
        Vector2Int chunk;
        MeshData mesh; ///< Its bone weights hold the indices of pieces.
    };

    /// The model itself, or one of its named parts, points or bones.
    struct Piece {
        std::string name;
        int parent = -1;
        Matrix4 pose;           ///< In the model's space. It never scales.
        Vector3 scale{1, 1, 1}; ///< Of the shapes drawn in it.
        bool isBone = false;
        std::string material;
        std::vector<Batch> batches;
    };

    /// A model has one batch for each piece. Scenery is too large to draw whole, so it is cut into
    /// square chunks, whatever piece a shape belongs to.
    enum class Layout { Model, Scenery };

    explicit Sculpture(Layout layout) : _layout(layout), _pieces(1) {}

    Layout GetLayout() const { return _layout; }

    /// The first is the model itself; parents come before their children.
    const std::vector<Piece>& Pieces() const { return _pieces; }

    /// Both give the piece's index. They throw `std::invalid_argument` for a name that is taken,
    /// or that is not there. In scenery names may repeat, and the latest counts.
    int AddPiece(Piece piece);
    int FindPiece(std::string_view name) const;

    /// Where a shape with these bounds goes.
    MeshData& MeshFor(int piece, const Bounds& bounds);

    /// Hands over a piece's triangles, and keeps none.
    std::vector<Batch> TakeBatches(int piece) { return std::move(_pieces[piece].batches); }

    Bounds GetBounds() const;

    SiteMarks marks;

private:
    Layout _layout;
    std::vector<Piece> _pieces;
};

} // namespace engine

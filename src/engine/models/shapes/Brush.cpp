/*
 * Turns shapes given in a brush's own space into coloured vertices of a sculpture. Each placing
 * call copies the brush and extends the copy's matrix, which leads to the model's space and not to
 * a piece's. Paint resolves the colour, picks the mesh and shades in that space, then takes the
 * vertices into the owning piece by the inverse of its pose. The marks go through the same matrix.
 */
#include "engine/models/shapes/Brush.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

namespace {

/// The position and rotation of a matrix, without its stretching and mirroring.
Matrix4 RigidPart(const Matrix4& matrix, Vector3 mirroring) {
    // Undoing the mirroring of two axes is enough, since they settle the rotation, and no rotation
    // could express a mirrored third one.
    const Quaternion rotation =
        LookRotation(Vector3(matrix[2]) * mirroring.z, Vector3(matrix[1]) * mirroring.y);
    return ComposeMatrix(Vector3(matrix[3]), rotation, Vector3(1));
}

void AppendTriangles(MeshData& mesh, const Form& form, bool isMirrored) {
    // Read before the new vertices are added, so it is where they will start. Mirroring turns a
    // triangle inside out, so its last two corners swap: after 10 vertices, 0 1 2 becomes 10 12
    // 11.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    std::vector<std::uint32_t>& indices = mesh.subMeshes.front().indices;
    for (std::size_t i = 0; i < form.indices.size(); i += 3) {
        indices.push_back(first + form.indices[i]);
        indices.push_back(first + form.indices[i + (isMirrored ? 2 : 1)]);
        indices.push_back(first + form.indices[i + (isMirrored ? 1 : 2)]);
    }
}

} // namespace

Brush::Brush(Sculpture& sculpture, const ColorScope& colors, Random& random)
    : _sculpture(&sculpture), _colors(&colors), _random(&random) {}

Brush Brush::At(Vector3 position, Quaternion rotation, Vector3 scale) const {
    Brush moved = *this;
    // Multiplying on the right places the copy within this brush's space, so calls nest from the
    // outside in.
    moved._matrix *= ComposeMatrix(position, rotation, scale);
    moved._mirroring *= Vector3(Sign(scale.x), Sign(scale.y), Sign(scale.z));
    return moved;
}

Brush Brush::Facing(Vector2 position, Vector2 heading) const {
    return At(outline::OnGround(position), LookRotation(outline::OnGround(heading)));
}

Brush Brush::OnWater() const {
    Brush afloat = *this;
    afloat._matrix[3].y += seaLevel;
    afloat._groundLevel = seaLevel;
    return afloat;
}

Brush Brush::With(Finish finish) const {
    Brush finished = *this;
    finished._finish.isClean |= finish.isClean;
    finished._finish.glows |= finish.glows;
    finished._finish.isShadowless |= finish.isShadowless;
    finished._finish.sunBend = std::max(_finish.sunBend, finish.sunBend);
    return finished;
}

Brush Brush::With(const ColorScope& colors) const {
    Brush coloured = *this;
    coloured._colors = &colors;
    return coloured;
}

Brush Brush::InNewPiece(Sculpture::Piece piece) const {
    piece.parent = _piece;
    // The pose holds no stretch, so that is kept beside it for InPiece to put back. The brush
    // itself keeps its full matrix.
    piece.pose = RigidPart(_matrix, _mirroring);
    piece.scale = {glm::length(_matrix[0]), glm::length(_matrix[1]), glm::length(_matrix[2])};

    Brush inside = *this;
    inside._piece = _sculpture->AddPiece(std::move(piece));
    return inside;
}

Brush Brush::InPiece(std::string_view name) const {
    Brush inside = *this;
    inside._piece = _sculpture->FindPiece(name);

    const Sculpture::Piece& piece = _sculpture->Pieces()[inside._piece];
    // The pose replaces the whole matrix, and as it holds no mirroring, the signs start afresh.
    inside._matrix = piece.pose;
    inside._mirroring = Vector3(1);
    return inside.At({}, {}, piece.scale);
}

void Brush::Paint(std::string_view color, const Form& form, int choice) const {
    const std::optional<Color> paint = _colors->Resolve(color, choice);
    if (!paint) {
        return;
    }

    // Only the parts of a model have meshes of their own.
    const bool isScenery = _sculpture->GetLayout() == Sculpture::Layout::Scenery;
    const bool isOnBone = !isScenery && _sculpture->Pieces()[_piece].isBone;
    // Scenery and the shapes of bones go into the model's own mesh; for bones, the weights below
    // tie the vertices to the piece.
    const int owner = isScenery || isOnBone ? 0 : _piece;
    const Matrix4 toPiece = glm::affineInverse(_sculpture->Pieces()[owner].pose);
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(_matrix));

    MeshData& mesh = _sculpture->MeshFor(owner, form.GetBounds().Transformed(_matrix));
    // Has to come before the positions are added, as it numbers the new vertices from the present
    // count.
    AppendTriangles(mesh, form, _mirroring.x * _mirroring.y * _mirroring.z < 0);

    const std::size_t first = mesh.positions.size();
    for (const Form::Vertex& vertex : form.vertices) {
        const Vector3 position = TransformPoint(_matrix, vertex.position);
        const Vector3 normal = glm::normalize(normalMatrix * vertex.normal);

        mesh.positions.push_back(TransformPoint(toPiece, position));
        mesh.normals.push_back(TransformVector(toPiece, normal));
        mesh.colors.push_back(Darkened(*paint, position, normal));
    }

    mesh.lighting.resize(mesh.positions.size(),
                         {_finish.sunBend, _finish.glows, !_finish.isShadowless});
    if (isOnBone) {
        // Vertices painted earlier without a bone may lack weights, so they get default ones
        // first. After 8 of those, 24 new ones take the list to 8 and then to 32.
        mesh.boneWeights.resize(first);
        mesh.boneWeights.resize(mesh.positions.size(), {.bones = {_piece}});
    }
}

void Brush::MarkTaken(const outline::Points& figure) const {
    _sculpture->marks.taken.push_back(Placed(figure));
}

void Brush::MarkSolid(const outline::Points& figure) const {
    _sculpture->marks.solid.push_back(Placed(figure));
    MarkTaken(figure);
}

void Brush::MarkWet(const outline::Points& figure) const {
    _sculpture->marks.wet.push_back(Placed(figure));
}

void Brush::MarkDeck(Deck deck) const {
    constexpr float clearApproach = 0.8f;
    // MarkTaken applies the matrix itself, so it needs the corners from before `from` and `to` are
    // placed.
    MarkTaken(outline::Grown(deck.Corners(), clearApproach));

    deck.from = Placed(deck.from);
    deck.to = Placed(deck.to);
    _sculpture->marks.decks.push_back(deck);
}

Vector2 Brush::Placed(Vector2 point) const {
    return outline::FromAbove(TransformPoint(_matrix, outline::OnGround(point)));
}

outline::Points Brush::Placed(outline::Points figure) const {
    for (Vector2& point : figure) {
        point = Placed(point);
    }
    return figure;
}

/// Stands in for the light that the ground keeps from the foot of a wall.
Color Brush::Darkened(Color color, Vector3 position, Vector3 normal) const {
    constexpr float reach = 0.7f;
    constexpr float skyRelief = 0.6f;
    constexpr Color deepestLoss{0.20f, 0.24f, 0.16f, 0};

    if (_finish.isClean || _finish.glows) {
        return color;
    }

    // At a height of 0.35 an upright wall takes half the loss, so its red is multiplied by 0.9. A
    // face looking straight up at ground level takes 0.4 of it.
    const float nearness = 1 - Clamp01((position.y - _groundLevel) / reach);
    const float amount = nearness * (1 - skyRelief * std::max(0.0f, normal.y));
    return color * (Color::white - deepestLoss * amount);
}

} // namespace engine

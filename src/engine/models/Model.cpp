/*
 * Puts a baked model into the scene: the first piece belongs to the component's own node, later
 * pieces get nodes below it, and a piece with a mesh gets a renderer. OnBuild needs the blueprint
 * and colours in place, so AddTo sets them before it calls OnBuild itself. Nodes keep the order of
 * the pieces, so one index finds a piece, its node and its bone.
 */
#include "engine/models/Model.h"

#include "engine/graphics/Shore.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

SKERRY_REGISTER(Model);

namespace {

/// `nodes` has one node for each piece.
Ref<MeshRenderer> AddRendererFor(const Mesh& mesh, Node& node, std::vector<Ref<Node>> nodes) {
    const std::size_t bones = mesh.Data().bindPoses.size();
    if (bones == 0) {
        return node.FindOrAdd<MeshRenderer>();
    }

    const Ref<SkinnedMeshRenderer> skin = node.FindOrAdd<SkinnedMeshRenderer>();
    nodes.resize(bones);
    // Node 0 is the model's own, so the root is the piece after it. This needs at least two bind
    // poses.
    skin->rootBone = nodes[1];
    skin->bones = std::move(nodes);
    return skin;
}

} // namespace

void Model::Describe(Type<Model>& type) {
    type.BuildsNodes();
    type.Field("model", &Model::_blueprint).Required();
    type.Field("colors", &Model::_colors);
}

Ref<Model> Model::AddTo(Node& node, Ref<Blueprint> blueprint, Table<Color> colors) {
    const Ref<Model> model = node.AddComponent<Model>();
    model->_blueprint = blueprint;
    model->_colors = std::move(colors);
    model->OnBuild();
    return model;
}

std::vector<outline::Points> Model::Footprint() const {
    if (!_blueprint || _blueprint->IsMovable()) {
        return {};
    }

    const BakedModel& baked = Baked();
    if (!baked.marks.taken.empty()) {
        return baked.marks.taken;
    }

    const Vector2 min = outline::FromAbove(baked.bounds.Min());
    const Vector2 max = outline::FromAbove(baked.bounds.Max());
    // The corners go round the box: (-2, -1) and (2, 1) give (-2, -1), (2, -1), (2, 1), (-2, 1).
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

void Model::OnBuild() {
    // A partial template may leave the choice of model to its users.
    if (!_blueprint) {
        return;
    }

    const BakedModel& baked = Baked();
    const std::vector<Ref<Node>> nodes = CreatePieceNodes(baked);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const BakedModel::Piece& piece = baked.pieces[i];
        if (!piece.mesh) {
            continue;
        }

        const Ref<MeshRenderer> renderer = AddRendererFor(*piece.mesh, *nodes[i], nodes);
        renderer->mesh = piece.mesh;
        renderer->isStatic = i == 0 && !_blueprint->IsMovable();
        if (piece.material) {
            renderer->SetSharedMaterial(piece.material);
        }
    }

    if (!_blueprint->IsMovable()) {
        for (const outline::Points& figure : baked.marks.wet) {
            GetNode()->FindOrAdd<Shore>()->AddObstacle(figure);
        }
    }
}

std::vector<Ref<Node>> Model::CreatePieceNodes(const BakedModel& baked) const {
    std::vector<Ref<Node>> nodes{GetNode()};
    for (const BakedModel::Piece& piece : std::span(baked.pieces).subspan(1)) {
        // Poses are in the model's space, nodes in their parent's: a parent at x = 2 and a child
        // at x = 5 give 3. The parent's node exists already because parents come first. The
        // rotation is read straight from the matrix, so poses must not hold a scale.
        const Matrix4 local = glm::affineInverse(baked.pieces[piece.parent].pose) * piece.pose;
        const Ref<Node> node = Node::Create(piece.name, nodes[piece.parent]);
        node->SetLocalPosition(Vector3(local[3]));
        node->SetLocalRotation(glm::quat_cast(local));
        node->SetLayer(GetNode()->Layer());
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace engine

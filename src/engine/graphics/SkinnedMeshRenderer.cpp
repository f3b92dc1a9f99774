/*
 * Draws a mesh after blend shapes and then bones have moved its vertices. Blend shapes are worked
 * out here and cached in a scratch mesh, while bones are normally passed to the draw list as
 * matrices. A mesh with too many bones is posed here in full, into the same scratch mesh, and one
 * without a usable skin is drawn as a rigid mesh. A null `_shapedFrom` marks the scratch mesh as
 * not fit for reuse.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr float fullBlendWeight = 100;

bool HasSkin(const MeshData& data) {
    // There must be a weight entry for every vertex, since BakeMesh looks them up by vertex index.
    return !data.bindPoses.empty() && data.boneWeights.size() == data.positions.size();
}

/// A weight on a bone that is not in the list holds the vertex at rest.
Matrix4 BlendBones(const BoneWeight& weight, std::span<const Matrix4> matrices) {
    Matrix4 blended(0);
    float total = 0;
    for (int slot = 0; slot < std::ssize(weight.bones); ++slot) {
        // A negative index turns into a huge one here, and so counts as not in the list.
        const auto bone = static_cast<std::size_t>(weight.bones[slot]);
        blended += (bone < matrices.size() ? matrices[bone] : Matrix4()) * weight.weights[slot];
        total += weight.weights[slot];
    }
    // Weights need not add up to 1: 0.5 and 0.25 count as two thirds and one third. With no weight
    // at all the vertex stays at rest, and nothing is divided by zero.
    return total > 0 ? blended / total : Matrix4();
}

} // namespace

SKERRY_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
    type.Field("bones", &SkinnedMeshRenderer::bones);
    type.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    type.Field("blendShapeWeights", &SkinnedMeshRenderer::_blendShapeWeights);
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (!mesh || !HasSkin(mesh->Data())) {
        return MeshRenderer::GetBounds();
    }
    return mesh->PosedBounds(BoneMatrices());
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (!mesh) {
        return;
    }
    if (!HasSkin(mesh->Data())) {
        DrawMesh(list, ShapedMesh(), GetNode()->WorldMatrix());
        return;
    }
    if (mesh->Data().bindPoses.size() > MeshStyle::maxBones) {
        // BakeMesh is about to put a posed mesh into the scratch. Were the cache still marked
        // good, ShapedMesh could later return that pose, and the bones would be applied twice.
        _shapedFrom = nullptr;
        BakeMesh(Scratch());
        DrawMesh(list, Scratch(), GetNode()->WorldMatrix());
        return;
    }
    // The bone matrices already lead into the world, so the node's own matrix must not be applied
    // again.
    DrawMesh(list, ShapedMesh(), Matrix4(), BoneMatrices());
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // An unchanged weight returns early and keeps the cached shape.
    if (index < 0 || GetBlendShapeWeight(index) == weight) {
        return;
    }
    // Grows only, with zeros in the gap: setting index 3 on an empty list makes four entries.
    _blendShapeWeights.resize(std::max<std::size_t>(_blendShapeWeights.size(), index + 1));
    _blendShapeWeights[index] = weight;
    _shapedFrom = nullptr;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const {
    MeshData data = mesh ? mesh->Data() : MeshData();
    // Comes before the bones, because the offsets are in the space of the unposed mesh.
    ApplyBlendShapes(data);

    const Matrix4& world = GetNode()->WorldMatrix();
    // A node scaled to nothing has no inverse; its mesh then gets the blend shapes but not the
    // bones.
    if (HasSkin(data) && glm::determinant(world) != 0) {
        const Matrix4 toLocal = glm::inverse(world);
        std::vector<Matrix4> matrices;
        for (const Matrix4& bone : BoneMatrices()) {
            // Bones lead into the world, but the result belongs in the node's space. For a missing
            // bone the two matrices cancel out, and its vertices stay where they were.
            matrices.push_back(toLocal * bone);
        }

        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            const Matrix4 skin = BlendBones(data.boneWeights[vertex], matrices);
            data.positions[vertex] = TransformPoint(skin, data.positions[vertex]);
            if (vertex < data.normals.size()) {
                data.normals[vertex] = Normalized(TransformVector(skin, data.normals[vertex]));
            }
        }
    }

    // The pose is now part of the vertices; leaving the skin and shapes in would let them be
    // applied a second time.
    data.boneWeights.clear();
    data.bindPoses.clear();
    data.blendShapes.clear();
    target.Edit() = std::move(data);
}

std::span<const Matrix4> SkinnedMeshRenderer::BoneMatrices() const {
    const std::vector<Matrix4>& bindPoses = mesh->Data().bindPoses;

    // The returned span looks into this shared buffer, so the next call overwrites it. The mesh
    // must be set.
    _boneMatrices.resize(bindPoses.size());
    for (std::size_t index = 0; index < bindPoses.size(); ++index) {
        const Node* bone = index < bones.size() ? bones[index].Get() : nullptr;
        _boneMatrices[index] =
            bone != nullptr ? bone->WorldMatrix() * bindPoses[index] : GetNode()->WorldMatrix();
    }
    return _boneMatrices;
}

void SkinnedMeshRenderer::ApplyBlendShapes(MeshData& data) const {
    const auto add = [](std::vector<Vector3>& to, std::span<const Vector3> offsets, float part) {
        for (std::size_t vertex = 0; vertex < std::min(to.size(), offsets.size()); ++vertex) {
            to[vertex] += offsets[vertex] * part;
        }
    };

    for (int index = 0; index < std::ssize(data.blendShapes); ++index) {
        // A weight of 50 adds half of the offsets; a shape without a weight adds nothing.
        const float part = GetBlendShapeWeight(index) / fullBlendWeight;
        add(data.positions, data.blendShapes[index].positions, part);
        add(data.normals, data.blendShapes[index].normals, part);
    }
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() {
    // With no shape in effect the mesh itself is drawn, and no copy is made.
    if (std::ranges::all_of(_blendShapeWeights, [](float weight) { return weight == 0; })) {
        return *mesh;
    }

    // Rebuilt when another mesh is set, when the mesh was edited, or when a weight change has
    // cleared `_shapedFrom`. The copy keeps its bone weights, so the bones can still be applied on
    // drawing.
    if (_shapedFrom != mesh || _shapedVersion != mesh->Version()) {
        MeshData& data = Scratch().Edit();
        data = mesh->Data();
        ApplyBlendShapes(data);
        _shapedFrom = mesh;
        _shapedVersion = mesh->Version();
    }
    return Scratch();
}

Mesh& SkinnedMeshRenderer::Scratch() {
    if (!_shaped) {
        _shaped = Mesh::Create({}, this);
    }
    return *_shaped;
}

} // namespace engine

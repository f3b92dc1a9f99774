#include "effects/water/JetNeedleMesh.h"

#include "effects/water/WaterStream.h"
#include "engine/particles/ParticleMeshes.h"

namespace effects {
namespace {

/// Neighbouring drops run into each other, so that the jet has no waists.
constexpr float dropLength = 2;

} // namespace

SKERRY_REGISTER(JetNeedleMesh);

void JetNeedleMesh::Describe(Type<JetNeedleMesh>& type) {
    type.Base<Mesh>();
    type.Field("width", &JetNeedleMesh::_width);
}

void JetNeedleMesh::OnEnable() {
    const Vector3 stretch{Vector2(_width / WaterStream::needleThickness), dropLength};

    MeshData& drop = Edit();
    drop = ParticleMesh(ParticleShape::Ball)->Data();
    for (Vector3& position : drop.positions) {
        position = position * stretch + axis::forward * (dropLength / 2);
    }
    for (Vector3& normal : drop.normals) {
        normal = glm::normalize(normal / stretch);
    }
}

} // namespace effects

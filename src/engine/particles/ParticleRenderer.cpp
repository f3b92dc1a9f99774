#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleMeshes.h"

namespace engine {

SKERRY_REGISTER(ParticleRenderer);

namespace {

Matrix4 SpaceOf(const ParticleSystem& system) {
    return system.localSpace ? system.GetNode()->WorldMatrix() : Matrix4();
}

} // namespace

void ParticleRenderer::Describe(Type<ParticleRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &ParticleRenderer::mesh);
}

ParticleRenderer::ParticleRenderer() {
    castsShadows = false;
}

Bounds ParticleRenderer::GetBounds() const {
    Bounds bounds{Position()};
    if (!_system) {
        return bounds;
    }

    const Matrix4 space = SpaceOf(*_system);
    for (const Particle& particle : _system->Particles()) {
        const Vector3 centre = TransformPoint(space, particle.position);
        const float reach = glm::length(TransformVector(space, _system->SizeOf(particle))) / 2;
        bounds.Encapsulate(centre - reach);
        bounds.Encapsulate(centre + reach);
    }
    return bounds;
}

void ParticleRenderer::Draw(DrawList& list) {
    if (!_system || _system->Particles().empty()) {
        return;
    }

    const Matrix4 space = SpaceOf(*_system);
    const bool isOpaque = SharedMaterial()->GetBlend() == Blend::Opaque;

    _instances.clear();
    for (const Particle& particle : _system->Particles()) {
        const Color shown = _system->ColorOf(particle) * color;
        const Vector3 size = _system->SizeOf(particle) * (isOpaque ? shown.a : 1);
        const Matrix4 pose = ComposeMatrix(particle.position, FromEuler(particle.rotation), size);
        _instances.push_back({space * pose, isOpaque ? shown.WithAlpha(1) : shown});
    }

    const MeshStyle style{SharedMaterials(), &PropertyBlock(), castsShadows, sortingOrder};
    list.AddMesh(mesh ? *mesh : *ParticleMesh(_system->shape), style, _instances);
}

void ParticleRenderer::OnCreate() {
    _system = Find<ParticleSystem>();
}

} // namespace engine

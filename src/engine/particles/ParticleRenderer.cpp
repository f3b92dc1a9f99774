/*
 * Turns the live particles of the system on the same node into instances of one mesh, and hands
 * them to the draw list together. Each frame's poses, sizes and colours are worked out afresh from
 * the system, which alone changes the particles.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleMeshes.h"

namespace engine {

SKERRY_REGISTER(ParticleRenderer);

namespace {

// Particles outside local space were put into the world at birth, so the node's pose must not be
// applied to them again.
Matrix4 SpaceOf(const ParticleSystem& system) {
    return system.localSpace ? system.GetNode()->WorldMatrix() : Matrix4();
}

/// A star lies flat around its y axis, and is a star only when seen along it.
Quaternion FaceOnTo(const View& view, const ParticleSystem& system) {
    const Quaternion faceOn = view.rotation * FromEuler({-90, 0, 0});
    // The node's matrix is applied after this in local space; undoing its rotation here keeps the
    // star towards the eye.
    return system.localSpace ? glm::inverse(system.GetNode()->Rotation()) * faceOn : faceOn;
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
        // Half the diagonal, so that the particle stays inside however it is turned: a size of 0.2
        // each way reaches 0.17.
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
    const bool facesEye = !mesh && _system->shape == ParticleShape::Star;
    const Quaternion faceOn = FaceOnTo(list.GetView(), *_system);

    _instances.clear();
    for (const Particle& particle : _system->Particles()) {
        const Color shown = _system->ColorOf(particle) * color;
        // An opaque material cannot fade, so an alpha of 0.25 becomes a quarter of the size, and
        // the colour is drawn at full alpha.
        const Vector3 size = _system->SizeOf(particle) * (isOpaque ? shown.a : 1);
        // The yaw comes first, about the star's own axis, so it turns in the plane that faces the
        // eye.
        const Quaternion rotation =
            facesEye ? faceOn * FromYaw(particle.rotation.y) : FromEuler(particle.rotation);
        const Matrix4 pose = ComposeMatrix(particle.position, rotation, size);
        _instances.push_back({space * pose, isOpaque ? shown.WithAlpha(1) : shown});
    }

    const MeshStyle style{SharedMaterials(), &PropertyBlock(), castsShadows, sortingOrder};
    list.AddMesh(mesh ? *mesh : *ParticleMesh(_system->shape), style, _instances);
}

void ParticleRenderer::OnCreate() {
    // Stays empty when the node has no system; the bounds are then a point and nothing is drawn.
    _system = Find<ParticleSystem>();
}

} // namespace engine

/*
 * Scatters flames over a mesh's vertices and puts them out as progress grows. PlaceFire fills
 * _instancedFX, SetProgress stops flames in the order of that list, and StopEmiting stops the rest
 * and empties it.
 */
#include "game/buildings/props/FireMeshEmitter.h"

namespace game {
namespace {

/// Flame i is removed i seconds after this, long after its last particle has faded.
constexpr float flameRemovalDelay = 5;

} // namespace

SKERRY_REGISTER(FireMeshEmitter);

void FireMeshEmitter::Describe(Type<FireMeshEmitter>& type) {
    type.Field("_fireFx", &FireMeshEmitter::_fireFx).Required();
    type.Field("_fireCount", &FireMeshEmitter::_fireCount);
    type.Field("_normalValue", &FireMeshEmitter::_normalValue);
    type.Field("_currentCount", &FireMeshEmitter::_currentCount);
}

void FireMeshEmitter::PlaceFire(Ref<Mesh> mesh, Ref<Node> meshTrf) {
    // The old flames go first, so a null or empty mesh leaves none burning.
    for (const Ref<ParticleSystem>& flame : std::exchange(_instancedFX, {})) {
        Destroy(flame->GetNode());
    }
    if (!mesh || mesh->Data().positions.empty()) {
        return;
    }

    const auto& surface = mesh->Data();
    for (int placed = 0; placed < _fireCount; ++placed) {
        // The upper bound is exclusive, which keeps the index valid; two flames may share a
        // vertex.
        const int vertex = Random::Looks().Range(0, static_cast<int>(surface.positions.size()));
        const Vector3 normal = surface.normals.empty() ? Vector3() : surface.normals[vertex];
        const Vector3 position =
            meshTrf->TransformPoint(surface.positions[vertex]) + normal * _normalValue;
        _instancedFX.push_back(Instantiate(_fireFx, position));
    }
}

void FireMeshEmitter::SetProgress(float value) {
    const int count = static_cast<int>(_instancedFX.size());
    // With 10 flames, 0.3 puts out 3; 1.5 would make 15 and is capped at 10, as at() throws beyond
    // the end.
    const int putOut = std::min(RoundToInt(static_cast<float>(count) * value), count);
    for (int index = _currentCount; index < putOut; ++index) {
        _instancedFX.at(index)->Stop();
    }
}

void FireMeshEmitter::StopEmiting() {
    SetProgress(1);

    float delay = flameRemovalDelay;
    // The list is emptied at once though the nodes live on for seconds, so a later SetProgress or
    // PlaceFire does not touch them.
    for (const Ref<ParticleSystem>& flame : std::exchange(_instancedFX, {})) {
        Destroy(flame->GetNode(), delay++);
    }
}

} // namespace game

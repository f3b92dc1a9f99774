#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// Scatters flames over a burning building, and puts them out one by one as the fire is fought.
class FireMeshEmitter final : public Component {
public:
    static void Describe(Type<FireMeshEmitter>& type);

    /// With no mesh, or an empty one, there are no flames.
    void PlaceFire(Ref<Mesh> mesh, Ref<Node> meshTrf);

    /// From 0 to 1. A flame that is out stays out.
    void SetProgress(float value);
    void StopEmiting();

private:
    Ref<ParticleSystem> _fireFx;
    int _fireCount = 0;

    /// How far from the surface each flame stands.
    float _normalValue = 0;

    /// The first flame that progress may put out.
    int _currentCount = 0;
    std::vector<Ref<ParticleSystem>> _instancedFX;
};

} // namespace game

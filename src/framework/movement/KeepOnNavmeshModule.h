#pragma once

#include "engine/navigation/NavMesh.h"
#include "framework/movement/IMoveable.h"

namespace Nerith::Core {

/// Keeps a steered body on the navigation mesh: it puts one back that has strayed, and bends its
/// direction along the mesh's edge.
class KeepOnNavmeshModule final : public Component {
public:
    enum class KeepOnNavmeshMode { None, onlyWhenMoving, everytime };

    static void Describe(Type<KeepOnNavmeshModule>& type);

    Ref<IMoveable> moveable() const { return _moveable; }

    /// The way to the mesh point that lies ahead in `targetDirection`; zero when there is none.
    Vector3 GetMovementDirectionOnNamesh(Vector3 targetDirection) const;

    int NavMeshMask = NavMesh::allAreas;
    KeepOnNavmeshMode keepOnNavmesh = KeepOnNavmeshMode::None;

    /// How far it may stray while running, and otherwise.
    float movingHoldDistance = 0.5f;
    float stationaryHoldDistance = 0.5f;

    bool sampleMoveDirectionOnNavmesh = false;
    float checkNavmeshDistance = 0; ///< How far ahead it looks for the mesh.
    float checkNavmeshRadius = 0;

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    void Hold(float distance);

    Ref<IMoveable> _moveable;
    double holdOnNavmeshDelay = 0; ///< The game time after which it next checks.
};

} // namespace Nerith::Core

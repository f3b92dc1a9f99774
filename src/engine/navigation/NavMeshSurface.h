#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace engine {

class TiledMesh;

/// The walker that a navigation mesh is made for, and how finely it is made.
struct NavMeshSettings {
    static void Describe(Type<NavMeshSettings>& type);

    float radius = 0.4f;
    float height = 1.6f;
    float climb = 0.2f; ///< The highest step it takes.
    float slope = 45;
    float cellSize = 0.15f;
};

/// Works out where walkers can go, from the scene's solid colliders that belong to no body. The
/// mesh is built whole during the first frame, and again at its end if a query came sooner.
class NavMeshSurface final : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Reads the colliders again. The tiles that changed are replaced over the next frames, each
    /// made over a few of them, and queries go on working meanwhile on the tiles that were.
    void Rebuild();
    bool IsRebuilding() const;

    /// The mesh as three corners to a triangle, for showing it.
    std::vector<Vector3> Triangles();

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    TiledMesh& BuiltMesh();
    void BuildWhole();
    void ReadColliders();
    void ReadVolumes();

    LayerMask _groundLayers;   ///< Colliders that are walked on: by default, Ground.
    LayerMask _obstacleLayers; ///< Those that are walked round: by default, Default and Obstacle.
    int _area = 0;             ///< Of whatever no `NavMeshArea` covers.
    NavMeshSettings _walker;

    std::unique_ptr<TiledMesh> _mesh;
    std::uint64_t _volumesVersion = 0;
    bool _hasSeenAFrame = false;
};

} // namespace engine

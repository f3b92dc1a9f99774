#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

/// Where something opaque hides the meshes on its node and below it, shows them through in a flat
/// colour, so that a character is never lost behind a house. A mesh that joins the node later, such
/// as a load that is picked up, has a silhouette from the next picture on.
class MeshSilhouette final : public Component {
public:
    static void Describe(Type<MeshSilhouette>& type);

    /// Usually see-through.
    Color color{1, 1, 1, 0.5f};

    /// Finds the meshes again. Called before each picture.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<MeshRenderer>> _renderers;
};

} // namespace engine

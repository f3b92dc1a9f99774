#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

/// Where something opaque hides the meshes on its node and below it, shows them through in a flat
/// colour, so that a character is never lost behind a house; and where something blended is drawn
/// over them, such as a bubble in the world, lays part of their own picture over it again. A mesh
/// that joins the node later, such as a load that is picked up, has a silhouette from the next
/// picture on.
class MeshSilhouette final : public Component {
public:
    static void Describe(Type<MeshSilhouette>& type);

    /// Usually see-through.
    Color color{1, 1, 1, 0.5f};

    /// How far it goes toward solid ink at the rims of the meshes, where they turn away from the
    /// eye: a line around the figure, which stands out where its colour is much that of what hides
    /// it. 0 for none, 1 for all the way.
    float edge = 0;

    /// How much of the meshes shows over what is blended in front of them: 0 for nothing, 1 for
    /// all of them.
    float showThrough = 0;

    /// Finds the meshes again. Called before each picture.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    static void Forget(MeshRenderer& renderer);

    std::vector<Ref<MeshRenderer>> _renderers;
};

} // namespace engine

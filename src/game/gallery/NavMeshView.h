#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/Prelude.h"

namespace game {

/// Shows where a surface lets walkers go, through the renderer on its node. The node's own pose
/// lifts the picture off the ground.
class NavMeshView final : public Component {
public:
    static void Describe(Type<NavMeshView>& type);

private:
    void OnAfterFrame() override;

    Ref<NavMeshSurface> _surface;
    bool _isOutOfDate = true;
};

} // namespace game

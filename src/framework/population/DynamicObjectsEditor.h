#pragma once

#include "engine/base/Color.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Puts copies of templates at authored points: as the player comes near, or all at once.
class DynamicObjectsEditor final : public Component {
public:
    struct DynamicPoint {
        static void Describe(Type<DynamicPoint>& type);

        Vector3 point; ///< In the world.
        bool done = false;
    };

    struct DynamicObjectGroup {
        static void Describe(Type<DynamicObjectGroup>& type);

        std::vector<DynamicPoint> dynamicPoints;
        Ref<Node> prefab;
        Color pointColor;              ///< Only a note for the author.
        float dynamicLoadDistance = 0; ///< At 0 the group waits for `Respawn`.
    };

    static void Describe(Type<DynamicObjectsEditor>& type);

    /// Fills, once each, the points that the player is near.
    void DynamicSpawn();
    /// Fills every point of the groups that have no distance, however often it is called.
    void Respawn();

    int EditGroup = 0; ///< Only a note for the author.
    std::vector<DynamicObjectGroup> groups;

private:
    void OnFrame() override;
};

} // namespace Nerith::Core

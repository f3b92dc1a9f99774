#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

class WaypointsManager;

/// One point of a route.
class Waypoint final : public Component {
public:
    static void Describe(Type<Waypoint>& type);

    Vector3 GetPosition() const { return Position(); }

    Ref<WaypointsManager> currentManager;

private:
    void OnTeardown() override;
};

} // namespace Nerith::Core

/*
 * Holds the angles for each door and one open flag for the whole set, which both public calls
 * change through Swing.
 */
#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// Doors that swing open and shut together.
class GatesController {
public:
    struct GateDoor {
        static void Describe(Type<GateDoor>& type);

        Ref<Node> gate;
        Vector3 openedEulerAngle;
        Vector3 closedEulerAngle;
    };

    static void Describe(Type<GatesController>& type);

    void OpenGates() { Swing(true); }
    void CloseGates() { Swing(false); }

private:
    void Swing(bool open);

    float animationTime = 0;
    std::vector<GateDoor> doors;
    // The doors should be posed closed at the start, since CloseGates does nothing while this is
    // false.
    bool isOpened = false;
};

} // namespace game

#pragma once

#include "framework/Prelude.h"
#include "framework/screens/HudArea.h"

#include <optional>

namespace Nerith::Core {

/// Where a thing drawn in the world that keeps clear of the screen's edge and the HUD is, from one
/// frame to the next, so that it does not jump while it is in sight. It glides towards the place
/// that `HudArea::PlaceClear` gives it, a few pixels a frame, and what pushes it aside pushes it
/// along from where it is: where the HUD stands in its way it slides along it. On the screen it
/// goes no farther in a frame than a step beyond standing still or going along with its anchor,
/// and as much more as its edges moved as it grew, shrank or changed its words. It is put straight
/// where it is whole and clear as it comes into sight, when the screen changes its size, and when
/// a part of the HUD comes over where it stands: it is never left to be read under the HUD.
class SteadyPlace {
public:
    struct Placed {
        float scale = 1;
        Vector2 way; ///< In pixels across the screen, from where its owner put it.
    };

    /// For what shows `shown` on the screen now, hanging from `anchor`, going at most `mostStep`
    /// pixels a frame.
    Placed Place(const Rect& shown, Vector2 anchor, float mostStep);

    /// It went out of sight: when it comes back, it is put straight in its place.
    void Lose() { _before.reset(); }

private:
    struct Frame {
        Vector2 way;
        Vector2 goal;
        Vector2 anchor;
        Rect around; ///< What it shows, from its anchor.
        Vector2 screen;
    };

    Vector2 Glide(const HudArea::Placement& placement, Vector2 anchor, float mostStep) const;

    /// Where it was on the screen in the frame before.
    Rect WhereItWas() const;

    std::optional<Frame> _before;
};

} // namespace Nerith::Core

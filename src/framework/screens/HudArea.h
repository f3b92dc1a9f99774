#pragma once

#include "framework/Prelude.h"

#include <functional>
#include <span>
#include <vector>

namespace Nerith::Core {

/// Where the HUD lies on the screen through play: the room that is left for what is drawn in the
/// world, and the way for such a thing to keep clear of the screen's edge and the HUD's parts.
/// Rectangles are in pixels from the bottom left.
class HudArea {
public:
    /// The screen, less a margin at its edge.
    static Rect Room();

    /// What the shown HUD screens draw: each of their images and texts that can be seen, with the
    /// margin around it. Nothing while a popup is shown over play.
    static std::span<const Rect> Parts();

    /// How far to move `shown` so that it lies whole within `room` and covers none of `parts`; as
    /// short a way as will do, nothing when it is clear already. A rectangle too big for the room
    /// keeps its top left corner in it, and one with no clear place left keeps to the room.
    static Vector2 WayClear(const Rect& shown, const Rect& room, std::span<const Rect> parts);

    /// How much to shrink `shown` so that it fits in `room`: 1 when it does.
    static float Fit(const Rect& shown, const Rect& room);

    /// Where a thing with this place on the screen is to be read whole: shrunk about `anchor` by
    /// `scale` when it is bigger than the room, and moved by `way`. For the screen and the HUD of
    /// the moment. What lies wholly off the screen stays there.
    struct Placement {
        float scale = 1;
        Vector2 way;
    };
    static Placement PlaceClear(const Rect& shown, Vector2 anchor);

    /// What a thing that has to move is not moved onto while another way is clear, such as the
    /// player on the screen; the game tells. What does not have to move stays over it.
    inline static Resettable<std::function<std::span<const Rect>()>> keptUncovered;
};

} // namespace Nerith::Core

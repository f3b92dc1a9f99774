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

    /// Whether any of `shown` lies on the screen.
    static bool IsOnScreen(const Rect& shown);

    /// Where a thing with this place on the screen is to be read whole: shrunk about `anchor` by
    /// `scale` when it is bigger than the room, to `fitted`, and moved by `way`. For the screen and
    /// the HUD of the moment. What lies wholly off the screen stays there. While it has to move, it
    /// keeps to `wayBefore`, where it was sent in the frame before, as long as that stays whole and
    /// clear, of what is kept uncovered too, and is not much longer than the shortest way; so that
    /// it is not sent from side to side as what it keeps clear of moves a little.
    struct Placement {
        float scale = 1;
        Vector2 way;
        Rect fitted;
    };
    static Placement PlaceClear(const Rect& shown, Vector2 anchor, Vector2 wayBefore = {});

    /// What a thing that has to move is not moved onto while another way is clear, such as the
    /// player on the screen; the game tells. What does not have to move stays over it.
    inline static Resettable<std::function<std::span<const Rect>()>> keptUncovered;
};

} // namespace Nerith::Core

#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace sim {

/// How much of a figure the picture as it stands leaves to be seen.
struct Sighting {
    int figure = 0;  ///< Of the figure's, away from its edges.
    int covered = 0; ///< Of those, where the figure does not show.

    double CoveredShare() const;
};

/// Draws the world through the main camera, without the interface on the screen: as it is, with the
/// figure's renderers alone, and twice with the figure drawn flat in white and then in black, its
/// silhouettes too. Whatever the figure's colours and whatever stands in front of it, a pixel is
/// then the same in both but for the figure's share of it. A pixel of the figure is seen where that
/// share is at least what its silhouette and its show-through give it under a cover, and covered
/// elsewhere: behind what it carries too, and behind a cover of its own colour.
/// Each picture that it is given a place for is kept there: the picture itself, and the picture
/// with the figure's covered pixels in red.
struct SightPictures {
    engine::Image picture;
    engine::Image marked;
};
Sighting LookAt(const engine::Node& figure, SightPictures* pictures = nullptr);

} // namespace sim

#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace sim {

/// How much of a figure the picture as it stands leaves to be seen.
struct Sighting {
    int figure = 0;  ///< Of the figure's, away from its edges.
    int pixels = 0;  ///< Of those, the ones that what it carries leaves free.
    int alike = 0;   ///< Of those, where the figure looks like what is behind it: left out.
    int covered = 0; ///< Of the rest, where the picture looks the same with or without the figure.

    double CoveredShare() const;

    /// When its load hides most of it, what covers the rest says little.
    bool IsMostlyBehindLoad() const { return pixels * 2 < figure; }
};

/// Draws the world through the main camera, without the interface on the screen, four times: as it
/// is, without the figure's renderers, with them alone, and with them and those of its load alone.
/// A pixel of the figure is covered where it changes the picture by less than a plain difference of
/// colour: that is, where neither the figure nor its silhouette shows through whatever is drawn
/// over it. Its load may stand in front of it, and it may look like what is behind it, say a yellow
/// helmet before a yellow bench, so that nothing could tell it apart: those pixels are left out.
/// Each picture that it is given a place for is kept there: the picture itself, and the picture
/// with the figure's covered pixels in red.
struct SightPictures {
    engine::Image picture;
    engine::Image marked;
};
Sighting LookAt(const engine::Node& figure, const engine::Node* load,
                SightPictures* pictures = nullptr);

} // namespace sim

#pragma once

#include "engine/models/geometry/Form.h"
#include "engine/models/geometry/Outline.h"

#include <optional>

/// The shapes that every model is made of.
namespace engine::primitives {

/// How many sides a round shape of this radius needs to look round.
int SidesFor(float radius);

/// Centred on the origin. The vertices of its one chamfer keep their own face's normal, so that it
/// shades as a rounded box. Without a `bevel` it gets one that suits its smallest side.
Form Box(Vector3 size, std::optional<float> bevel = {});

/// A square bar between two points.
Form Beam(Vector3 from, Vector3 to, float thickness, std::optional<float> bevel = {});

/// Spins a profile of (radius, height) points, from the bottom up, about the y axis. Gentle bends
/// shade smoothly and sharp ones stay sharp.
Form Lathe(const outline::Points& profile, int sides);

/// These two stand on the origin. The bevel is on the top edge.
Form Cylinder(float radius, float height, float bevel, int sides);
Form Cone(float radius, float height, int sides);

Form Sphere(float radius, int sides);

/// A ring that lies flat, made of a tube of the given radius.
Form Hoop(float radius, float tube, int sides);

/// A figure on the ground, facing up.
Form Patch(const outline::Points& figure);

/// A figure on the ground, raised by `height`, with no underside. The bevel on its top edge is
/// (width, height).
Form Slab(const outline::Points& figure, float height, Vector2 bevel = {});

/// An upright figure that is `depth` thick, centred on z = 0. The bevel is on the +z face.
Form Plate(const outline::Points& figure, float depth, float bevel = 0);

} // namespace engine::primitives

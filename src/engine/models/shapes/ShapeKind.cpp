/*
 * Maps the first word of a line to the function that makes its form or draws it. The Make
 * functions read the line's numbers by position and return a form, which is painted later for each
 * copy. The Draw functions get a brush already placed for the line and act through it, some of
 * them by drawing the nested lines with a changed brush. Code outside gets at the table through
 * Find.
 */
#include "engine/models/shapes/ShapeKind.h"

#include "engine/models/Blueprint.h"
#include "engine/models/geometry/Primitives.h"
#include "engine/models/shapes/Roof.h"
#include "engine/models/terrain/Bridges.h"
#include "engine/models/terrain/Ways.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Fits kinds whose first number is the radius, as that number is read even when the sides are
// given.
int SidesOf(const ShapeLine& shape) {
    return shape.sides.value_or(primitives::SidesFor(shape.numbers[0]));
}

Form MakeBlock(const ShapeLine& shape) {
    return primitives::Box(shape.Size(), shape.bevel);
}

Form MakeBox(const ShapeLine& shape) {
    // A block is centred, so it is raised by half its height: a height of 2 then runs from 0 to 2.
    return MakeBlock(shape).Posed({0, shape.Size().y / 2, 0});
}

Form MakeBeam(const ShapeLine& shape) {
    const std::vector<float>& n = shape.numbers;
    return primitives::Beam({n[1], n[2], n[3]}, {n[4], n[5], n[6]}, n[0], shape.bevel);
}

Form MakeCylinder(const ShapeLine& shape) {
    // Without a bevel the edge stays sharp, whereas a box is handed the empty option and picks its
    // own.
    return primitives::Cylinder(shape.numbers[0], shape.numbers[1], shape.bevel.value_or(0),
                                SidesOf(shape));
}

Form CylinderAlong(Vector3 direction, const ShapeLine& shape) {
    // The cylinder stands on the origin, so once turned it is moved back by half its length: a
    // depth of 2 runs from -1 to 1. The direction must have a length of 1.
    return MakeCylinder(shape).Posed(direction * -shape.numbers[1] / 2.0f,
                                     FromToRotation(axis::up, direction));
}

Form MakeDisc(const ShapeLine& shape) {
    return CylinderAlong(axis::forward, shape);
}

Form MakeAxle(const ShapeLine& shape) {
    return CylinderAlong(axis::right, shape);
}

Form MakeCone(const ShapeLine& shape) {
    return primitives::Cone(shape.numbers[0], shape.numbers[1], SidesOf(shape));
}

Form MakeSphere(const ShapeLine& shape) {
    const float radius = shape.numbers[0];
    const int usualSides = radius < 0.12f ? 6 : (radius < 0.3f ? 8 : 12);
    return primitives::Sphere(radius, shape.sides.value_or(usualSides));
}

Form MakeHoop(const ShapeLine& shape) {
    return primitives::Hoop(shape.numbers[0], shape.numbers[1], SidesOf(shape));
}

Form MakeLathe(const ShapeLine& shape) {
    // The line gives no radius, so the widest point of the profile settles the usual number of
    // sides.
    const float radius = outline::BoundsOf(shape.points).Max().x;
    return primitives::Lathe(shape.points, shape.sides.value_or(primitives::SidesFor(radius)));
}

Form MakePatch(const ShapeLine& shape) {
    return primitives::Patch(shape.points);
}

Form MakeSlab(const ShapeLine& shape) {
    return primitives::Slab(shape.points, shape.numbers[0], Vector2(shape.bevel.value_or(0)));
}

Form MakePlate(const ShapeLine& shape) {
    return primitives::Plate(shape.points, shape.numbers[0], shape.bevel.value_or(0));
}

Form MakeWedge(const ShapeLine& shape) {
    const Vector3 size = shape.Size();
    // A width of 2 and a height of 1 give the triangle (-1, 0), (1, 0), (0, 1), which the depth
    // stretches along z.
    return primitives::Plate({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z);
}

void DrawGroup(const ShapeLine& shape, const Brush& brush, const Occurrence& occurrence) {
    DrawShapes(shape.children, brush, occurrence);
}

void DrawPart(const ShapeLine& shape, const Brush& brush, const Occurrence& occurrence) {
    // Names in a model must differ, so each copy adds its suffix.
    const Sculpture::Piece part{.name = shape.name + occurrence.suffix, .material = shape.material};
    DrawGroup(shape, brush.InNewPiece(part), occurrence);
}

void DrawBone(const ShapeLine& shape, const Brush& brush, const Occurrence& occurrence) {
    const Sculpture::Piece bone{.name = shape.name + occurrence.suffix, .isBone = true};
    DrawGroup(shape, brush.InNewPiece(bone), occurrence);
}

void DrawOnPiece(const ShapeLine& shape, const Brush& brush, const Occurrence& occurrence) {
    // The piece must have been started already, under the same suffix. Its pose replaces the
    // placing of this line.
    DrawGroup(shape, brush.InPiece(shape.name + occurrence.suffix), occurrence);
}

void DrawSubModel(const ShapeLine& shape, const Brush& brush, const Occurrence& occurrence) {
    constexpr int deepestNesting = 16;
    // Each nested model adds one to the depth, so a model that leads back to itself ends here
    // instead of recursing without end.
    if (occurrence.depth > deepestNesting) {
        shape.Fail(fmt::format("the model '{}' uses itself", shape.name));
    }

    const Ref<Blueprint> model = Assets::Find<Blueprint>(shape.name);
    if (!model) {
        shape.Fail(fmt::format("there is no model '{}'", shape.name));
    }

    Blueprint::Arguments arguments;
    for (const auto& [parameter, color] : shape.arguments) {
        // Resolved in the caller's scope with the number of the copy, so "red/white" alternates
        // between copies. The result may be no colour, which is passed on too.
        arguments[parameter] = brush.Colors().Resolve(color, occurrence.index);
    }
    // Numbering restarts at 0 inside the model, but the suffix carries on and keeps the parts of
    // different copies apart.
    model->Draw(brush, arguments, {0, occurrence.suffix, occurrence.depth + 1});
}

template <void (Brush::*mark)(const outline::Points&) const>
void DrawMark(const ShapeLine& shape, const Brush& brush, const Occurrence&) {
    (brush.*mark)(shape.points);
}

/// Adapts the drawing of something that is the same in every copy.
template <void (*draw)(const ShapeLine&, const Brush&)>
void DrawAlike(const ShapeLine& shape, const Brush& brush, const Occurrence&) {
    draw(shape, brush);
}

// The numbers in a usage must stand in the order that its function reads them, as the beam's
// thickness does for numbers[0]. Where `draw` is left null, the line's form is painted instead.
constexpr ShapeKind shapeKinds[] = {
    {"box Colour width height depth", MakeBox},
    {"block Colour width height depth", MakeBlock},
    {"beam Colour thickness x y z x y z", MakeBeam},
    {"cylinder Colour radius height", MakeCylinder},
    {"disc Colour radius depth", MakeDisc},
    {"axle Colour radius length", MakeAxle},
    {"cone Colour radius height", MakeCone},
    {"sphere Colour radius", MakeSphere},
    {"hoop Colour radius tube", MakeHoop},
    {"lathe Colour <line>", MakeLathe},
    {"patch Colour <figure>", MakePatch},
    {"slab Colour height <figure>", MakeSlab},
    {"plate Colour depth <figure>", MakePlate},
    {"wedge Colour width height depth", MakeWedge},
    {"roof Colours width height depth [rows]", nullptr, DrawAlike<DrawRoof>},

    {"group ...", nullptr, DrawGroup},
    {"part Name ...", nullptr, DrawPart},
    {"point Name", nullptr, DrawPart},
    {"bone Name ...", nullptr, DrawBone},
    {"on Name ...", nullptr, DrawOnPiece},
    {"use Model", nullptr, DrawSubModel},

    {"taken <figure>", nullptr, DrawMark<&Brush::MarkTaken>},
    {"solid <figure>", nullptr, DrawMark<&Brush::MarkSolid>},
    {"wet <figure>", nullptr, DrawMark<&Brush::MarkWet>},

    {"path [width] <line>", nullptr, DrawAlike<DrawPath>},
    {"stones <line>", nullptr, DrawAlike<DrawSteppingStones>},
    {"road [width] <line>", nullptr, DrawAlike<DrawRoad>},
    {"rails <line>", nullptr, DrawAlike<DrawRails>},
    {"fence Colour <line>", nullptr, DrawAlike<DrawFence>},
    {"bunting Colours <line>", nullptr, DrawAlike<DrawBunting>},
    {"yard width depth", nullptr, DrawAlike<DrawYard>},
    {"paving Colours width depth", nullptr, DrawAlike<DrawPaving>},
    {"footbridge [width] <line>", nullptr, DrawAlike<DrawFootbridge>},
    {"road-bridge [width] <line>", nullptr, DrawAlike<DrawRoadBridge>},
    {"pier [width] <line>", nullptr, DrawAlike<DrawPier>},
    {"trestle <line>", nullptr, DrawAlike<DrawTrestle>},
};

} // namespace

const ShapeKind* ShapeKind::Find(std::string_view word) {
    // The result points into the static table, so it stays valid and is not to be freed.
    const auto* found = std::ranges::find(shapeKinds, word, &ShapeKind::Word);
    return found == std::end(shapeKinds) ? nullptr : found;
}

} // namespace engine

#pragma once

#include "engine/models/geometry/Form.h"
#include "engine/models/shapes/ColorScope.h"
#include "engine/models/shapes/Sculpture.h"

namespace engine {

/// How a shape takes the light. Once a flag is set, it holds for everything drawn inside.
struct Finish {
    bool isClean = false;      ///< It does not darken toward the ground.
    bool glows = false;        ///< It is lit like flat ground, from every side.
    bool isShadowless = false; ///< It casts no shadow.
    float sunBend = 0;         ///< How far its normals lean toward the sun.

    static const Finish clean;
    static const Finish flat; ///< Of what lies on the ground.
};

inline constexpr Finish Finish::clean{.isClean = true};
inline constexpr Finish Finish::flat{.isClean = true, .isShadowless = true};

/// Paints shapes into a sculpture. A brush is a small value that knows where it is and how it
/// paints; each way of changing that gives a new brush and leaves the old one as it was.
class Brush {
public:
    Brush(Sculpture& sculpture, const ColorScope& colors, Random& random);

    /// A negative scale mirrors.
    Brush At(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3(1)) const;

    /// On the ground, facing along `heading`.
    Brush Facing(Vector2 position, Vector2 heading) const;

    /// At sea level, from where shapes then darken.
    Brush OnWater() const;

    Brush With(Finish finish) const;
    Brush With(const ColorScope& colors) const;

    /// Starts a piece here, and paints into it.
    Brush InNewPiece(Sculpture::Piece piece) const;

    /// Goes back to a piece that was started earlier.
    Brush InPiece(std::string_view name) const;

    /// `choice` picks from a list of colours, as in `ColorScope::Resolve`.
    void Paint(std::string_view color, const Form& form, int choice = 0) const;

    void MarkTaken(const outline::Points& figure) const;
    void MarkSolid(const outline::Points& figure) const;
    void MarkWet(const outline::Points& figure) const;
    void MarkDeck(Deck deck) const;

    const ColorScope& Colors() const { return *_colors; }
    Random& Chance() const { return *_random; }

private:
    Vector2 Placed(Vector2 point) const;
    outline::Points Placed(outline::Points figure) const;
    Color Darkened(Color color, Vector3 position, Vector3 normal) const;

    Sculpture* _sculpture;
    const ColorScope* _colors;
    Random* _random;

    Matrix4 _matrix;
    Vector3 _mirroring{1, 1, 1}; ///< -1 on each axis that `_matrix` mirrors.
    Finish _finish;
    float _groundLevel = 0;
    int _piece = 0;
};

} // namespace engine

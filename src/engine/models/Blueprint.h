#pragma once

#include "engine/models/BakedModel.h"
#include "engine/models/shapes/ShapeList.h"

#include <list>

namespace engine {

/// A model as it is written in content/models: lines of shapes, and the colours that its users may
/// choose. See docs/models.md.
class Blueprint final : public Asset {
public:
    /// Colours for its parameters; an empty one leaves those shapes out.
    using Arguments = Table<std::optional<Color>>;

    static void Describe(Type<Blueprint>& type);

    /// Bakes it the first time that these colours are asked for. Each of them is for one of its
    /// parameters, or replaces a colour of the palette. Throws `DataError`.
    const BakedModel& Bake(const Table<Color>& colors = {});

    /// Draws it as a part of something else. Throws `std::invalid_argument` for an argument that it
    /// has no parameter for.
    void Draw(const Brush& brush, const Arguments& arguments, const Occurrence& occurrence) const;

    void Check() override { Bake(); }

    /// Whether it is a person, a vehicle or an item, as opposed to something that stands.
    bool IsMovable() const { return _isMovable; }

private:
    struct Variant {
        Table<Color> colors;
        BakedModel model;
    };

    void OnEnable() override;

    BakedModel BakeAnew(const Table<Color>& colors) const;

    ShapeList _shapes;
    Table<std::string> _parameters; ///< The colour that each has unless it is given another.
    bool _isMovable = false;
    float _sunBend = 0;

    std::list<Variant> _variants;
};

} // namespace engine

#pragma once

#include "engine/physics/simulation/Solid.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <vector>

struct btDbvt;

namespace engine {

/// Finds the colliders near a place. Each layer has a tree for its triggers and one for the rest,
/// so a search never pays for what it is not after.
class SolidTree {
public:
    struct Filter {
        LayerMask solids;
        LayerMask triggers;
    };

    SolidTree();
    ~SolidTree();

    /// Adds it, or follows its new bounds. Its layer and kind may change only while it is out.
    void Place(Solid& solid);
    void Remove(Solid& solid);

    std::uint64_t Placings() const { return _placings; }

    /// Adds those whose bounds meet `extent`.
    void Collect(const Extent& extent, Filter filter, std::vector<const Solid*>& found);

private:
    struct Branch {
        std::unique_ptr<btDbvt> tree;
        int insertions = 0; ///< Since it was last balanced.
    };

    struct Kind {
        std::array<Branch, Layers::count> branches;
        std::uint32_t layersInUse = 0;
    };

    static void Collect(Kind& kind, const Extent& extent, LayerMask layers,
                        std::vector<const Solid*>& found);

    Kind& KindOf(const Solid& solid) { return solid.isTrigger ? _triggers : _solids; }

    Kind _solids;
    Kind _triggers;
    std::uint64_t _placings = 0;
};

} // namespace engine

#pragma once

#include "engine/graphics/Ribbon.h"

namespace engine {

/// Draws a strip through the points that it is given.
class LineRenderer final : public Ribbon {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vector3> points;
    bool useWorldSpace = true; ///< Otherwise the points are in the node's space.
    bool loop = false;

private:
    void GetWorldPoints(std::vector<Vector3>& worldPoints) const override;
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Tells the water what stands in it. Beaches make shallows and foam; obstacles (rocks, posts,
/// moored hulls) make foam only. Outlines are closed, in the node's own x and z, either way round.
/// The water follows by itself when a shore appears, goes or has moved; leave out what never rests.
class Shore final : public Component {
public:
    using Outline = std::vector<Vector2>;

    static void Describe(Type<Shore>& type);

    void AddBeach(Outline outline);
    void AddObstacle(Outline outline);
    void AddObstacle(Vector2 center, float radius);
    void Clear();

    const std::vector<Outline>& Beaches() const { return _beaches; }
    const std::vector<Outline>& Obstacles() const { return _obstacles; }

    /// Changes with the outlines.
    std::uint32_t Version() const { return _version; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Outline> _beaches;
    std::vector<Outline> _obstacles;
    std::uint32_t _version = 0;
};

} // namespace engine

#pragma once

#include "engine/graphics/Ribbon.h"

namespace engine {

/// Draws a strip that starts at its node and runs back along the way that the node has come.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Forgets the way so far, as after a jump to somewhere else.
    void Clear() { _marks.clear(); }

    int PointCount() const { return static_cast<int>(_marks.size()); }

    float time = 0.5f; ///< Seconds that a point lasts.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool usesRealTime = false;

private:
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    void OnAfterFrame() override;
    void OnDisable() override;
    void GetWorldPoints(std::vector<Vector3>& worldPoints) const override;

    std::vector<Mark> _marks; ///< The oldest first.
};

} // namespace engine

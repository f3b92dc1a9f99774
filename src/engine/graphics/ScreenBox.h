#pragma once

#include "engine/graphics/Camera.h"

#include <limits>
#include <optional>

namespace engine {

/// Grows to hold points of the world as a camera shows them on the screen, in pixels from the
/// bottom left. The camera is taken as it stands when the box is made. With none, for an overlay,
/// the points are pixels already.
class ScreenBox {
public:
    explicit ScreenBox(const Camera& camera) : _projection(camera) {}
    explicit ScreenBox(const Camera* camera) {
        if (camera != nullptr) {
            _projection.emplace(*camera);
        }
    }

    /// For many boxes through one camera, taken once; none for an overlay.
    explicit ScreenBox(const std::optional<Camera::Projection>& projection)
        : _projection(projection) {}

    void Add(Vector3 point) {
        AddPixel(Vector2(_projection ? _projection->ToScreen(point) : point));
    }

    void AddPixel(Vector2 pixel) {
        _min = glm::min(_min, pixel);
        _max = glm::max(_max, pixel);
        _isEmpty = false;
    }

    /// Nothing until a point has been added.
    std::optional<Rect> Box() const {
        return _isEmpty ? std::nullopt : std::optional(Rect::FromCorners(_min, _max));
    }

private:
    std::optional<Camera::Projection> _projection;
    Vector2 _min{std::numeric_limits<float>::max()};
    Vector2 _max{std::numeric_limits<float>::lowest()};
    bool _isEmpty = true;
};

} // namespace engine

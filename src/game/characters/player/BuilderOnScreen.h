#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
class Renderer;
} // namespace engine

namespace game {

/// Where the builder stands on the main camera's screen in this frame, for what must keep out of
/// his way. Worked out once a frame, by the first to ask, however many ask.
class BuilderOnScreen {
public:
    /// Where his feet are, while he is in play.
    static std::optional<Vector3> Feet();

    /// The rectangles on the screen that a player of the usual height stands in, and that his
    /// body is drawn in: on a pallet, say, he stands higher. Empty while he is not in play, or
    /// when there is no camera.
    static std::span<const Rect> Rects();

    /// Whether a widget's rectangle, on a canvas in the world or on the screen, covers him.
    static bool IsCoveredBy(const RectTransform& rect);

    /// How many times his rectangles have been worked out, for tests.
    static std::int64_t Measurements() { return Service<BuilderOnScreen>()._measurements; }

private:
    static BuilderOnScreen& Of();

    /// Works them out again if this frame has not yet.
    void Refresh();
    void Measure(const Camera& camera, Vector3 feet);

    /// The rectangle that his body's meshes are drawn in, if he has any.
    std::optional<Rect> BodyRect(const Camera& camera);

    std::int64_t _frame = -1;
    std::int64_t _measurements = 0;
    std::optional<Vector3> _feet;
    std::array<Rect, 2> _rects;
    std::size_t _rectCount = 0;

    /// Kept from frame to frame, so that finding his meshes allocates nothing.
    std::vector<Ref<Renderer>> _renderers;
};

} // namespace game

#pragma once

#include "engine/graphics/DrawList.h"

#include <optional>
#include <vector>

namespace engine {

/// Collects the widgets' rectangles into as few batches as their textures allow. Masks are applied
/// here, by cutting the rectangles, so they cost no draw call.
class Painter {
public:
    /// The space that a widget is drawn in.
    struct Frame {
        Matrix4 toWorld;
        Color tint;
        float density = 1; ///< The pixels to rasterise a unit at.

        /// Where its origin is on the screen, if it is upright and shown at exactly that density.
        std::optional<Vector2> pixelOrigin;

        /// The box of pixels round what the masks leave, for things that cannot be cut here.
        std::optional<Rect> scissor;
    };

    void Begin(DrawList& list, int order);
    void Flush();

    /// What follows is drawn at this order at least.
    void RaiseOrder(int order);

    /// Sets an order aside, after all that has been painted and before all that will be.
    int ReserveOrder();
    DrawList& List() const { return *_list; }

    void SetFrame(const Frame& frame) { _frame = frame; }

    /// Whether what follows is a backdrop (`TriangleBatch::isBackdrop`).
    void SetBackdrop(bool isBackdrop) { _isBackdrop = isBackdrop; }
    float Density() const { return _frame.density; }
    Color Tint() const { return _frame.tint; }
    const std::optional<Rect>& Scissor() const { return _frame.scissor; }

    /// The nearest point that lies on the corner of a pixel, where the frame allows that.
    Vector2 Snap(Vector2 point) const;

    void Quad(const Rect& area, Ref<Texture> texture, const Rect& uv, Color color);

    /// A rectangle of plain colour.
    void Patch(const Rect& area, Color color);

    /// From now on, only what lies to the left of this line is drawn.
    void PushClip(Vector2 from, Vector2 direction);
    void PushClip(const Rect& area, float cornerRadius = 0);

    /// To go back to an earlier number of clips.
    std::size_t ClipCount() const { return _clips.size(); }
    void PopClips(std::size_t count) { _clips.resize(count); }

private:
    void CutPolygon(const Plane& clip);
    void AddPolygon(Ref<Texture> texture);

    DrawList* _list = nullptr;
    int _order = 0;
    Frame _frame;
    std::vector<Plane> _clips; ///< In the world. Their normals point inward, at any length.

    bool _isBackdrop = false;
    Ref<Texture> _texture;
    bool _isBatchBackdrop = false;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<FlatVertex> _polygon;
    std::vector<FlatVertex> _cutPolygon;
};

} // namespace engine

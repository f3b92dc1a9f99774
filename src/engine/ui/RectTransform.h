#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

#include <array>
#include <optional>

namespace engine {

/// A node's rectangle on a canvas, in canvas units with y up. The node sits at the pivot.
///
///     RectTransform: {anchor: topLeft, at: [24, -24], size: [178, 52]}
///     RectTransform: {anchor: fill, inset: [20, 90, 20, 30]}
///
/// Unless it is given, the pivot is the middle of the anchors. It is valid while inactive. The node
/// may also be moved, scaled and turned directly: the anchored position follows.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// While one is open, a rectangle that has been brought to its place stays there, with the
    /// chain of its parents, and bringing it there again places it alone rather than the whole
    /// chain again. That holds for work, such as a layout, that changes rectangles only through
    /// their setters, which take what lies below along at once. A change of parents anywhere, or a
    /// rectangle made or gone, forgets what is known. Passes may be nested. For the main thread
    /// only, which opening and closing one checks.
    class PlacingPass {
    public:
        PlacingPass();
        ~PlacingPass();
        PlacingPass(const PlacingPass&) = delete;
        PlacingPass& operator=(const PlacingPass&) = delete;
    };

    RectTransform();

    /// The node's rectangle. A node that has none gets one that fills its parent's.
    static Ref<RectTransform> Of(Node& node);

    Anchors GetAnchors() const { return _anchors; }
    Vector2 Pivot() const;

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;

    /// How much larger it is than the space between its anchors: the size, where they coincide.
    Vector2 SizeDelta() const;

    /// Each of these leaves the other three as they are.
    void SetAnchors(Anchors anchors);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const;

    /// Sets the size delta that gives this size with the current anchors.
    void SetSize(Vector2 size);

    /// In the node's own space.
    Rect LocalRect() const;
    Vector3 WorldCenter() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// That of the node directly above; empty when it has none, which counts as a point.
    Ref<RectTransform> ParentRect() const;

    /// Brings the node to its place now. Only needed before reading the node's own position in the
    /// frame in which it got another parent.
    void Place() const;

private:
    friend class CanvasWalk;

    void OnCreate() override;
    void OnTeardown() override;
    void OnHierarchyChanged() override;

    void PlaceWithinParent() const;
    void FoldInset() const;
    void PlaceChildren() const;

    /// Within an open pass, makes every rectangle place its parents again.
    static void ForgetPlacements();

    Anchors _anchors;
    mutable std::optional<Vector2> _pivot;
    mutable Vector2 _anchoredPosition;
    mutable Vector2 _sizeDelta;
    mutable Insets _inset; ///< Turned into a position and a size at the first placing.

    /// Where the node was last put. If it is elsewhere, it has been moved directly.
    mutable Vector2 _placedAt;
    mutable Rect _rect;
    mutable ObjectId _parentNode;
    mutable Ref<RectTransform> _parentRect;

    /// The pass in which the chain of parents was last placed; 0 for none.
    mutable std::uint64_t _placedInPass = 0;

    /// The open pass, or 0, and how many are open.
    static inline std::uint64_t currentPass = 0;
    static inline std::uint64_t lastPass = 0;
    static inline int openPasses = 0;
};

} // namespace engine

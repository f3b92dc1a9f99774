#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Lets the player drag `content` about within its parent's rectangle, which usually has a `Mask`.
/// Let go, it glides on, and springs back from beyond its ends. It runs on real time. Other drag
/// handlers on its node hear the same drags.
class ScrollView final : public Widget, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// From (0, 0) with the content's bottom left corner in view, to (1, 1) with its top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;

    Vector2 velocity; ///< Canvas units a second.

    /// Raised with the normalised position when the view moves the content.
    Event<Vector2> onValueChanged;

private:
    void OnAfterFrame() override;
    void OnDisable() override;

    /// The anchored positions at which the content still covers the view.
    Rect Range() const;
    Ref<RectTransform> Viewport() const;
    Vector2 PointerInView(Vector2 screenPoint) const;
    void Glide(float seconds);
    void MoveContent(Vector2 position);

    bool _isDragging = false;
    Vector2 _grabOffset;
    Vector2 _lastPosition;
};

} // namespace engine

/*
 * Scrolls a content rectangle inside a view by dragging, gliding and springing back. While a drag
 * lasts, OnDrag ties the content to the finger and OnAfterFrame measures its speed; once it ends,
 * OnAfterFrame lets Glide carry on with that speed. Positions are anchored positions of the
 * content, limited by Range, and changes go through MoveContent, which also reports them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiPoints.h"

namespace engine {
namespace {

/// The share of its speed that gliding content has left after a second.
constexpr float glideRetention = 0.135f;
constexpr float restingSpeed = 1;

/// How quickly, per second, the velocity follows the finger, and the content springs back.
constexpr float velocityResponse = 15;
constexpr float springRate = 14;
constexpr float restingDistance = 0.1f;

/// Beyond an end, the content follows less and less, and never goes further than this.
constexpr float furthestStretch = 220;

Vector2 NearestWithin(const Rect& range, Vector2 point) {
    return glm::clamp(point, range.Min(), range.Max());
}

} // namespace

SKERRY_REGISTER(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Required();
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}

// Runs from the top of the range to the bottom, as content moves against the view: with a range of
// -300 to 0, position -75 gives 0.25. So 0 shows the left or bottom end of larger content.
Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    return {InverseLerp(range.Max().x, range.Min().x, position.x),
            InverseLerp(range.Max().y, range.Min().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    Layout::Flush();
    const Rect range = Range();
    // Otherwise a glide under way would carry the content off again.
    velocity = {};
    MoveContent(range.Max() - range.size * position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = FadeGroup::AllowsInteraction(*GetNode());
    _lastPosition = content->AnchoredPosition();
    // Measured from where the finger was before this frame's movement. The dispatcher sends OnDrag
    // right after this, so the content follows that last movement but does not jump by the whole
    // drag threshold.
    _grabOffset = _lastPosition - PointerInView(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) {
        return;
    }
    const Vector2 wanted = PointerInView(event.position) + _grabOffset;
    const Vector2 held = NearestWithin(Range(), wanted);
    const Vector2 excess = wanted - held;
    // Starts at half the finger's pace and levels off: an excess of 44 gives 20, one of 440 gives
    // 110. The sign is kept.
    const Vector2 stretch = excess * furthestStretch / (glm::abs(excess) + 2 * furthestStretch);
    MoveContent(elastic ? held + stretch : held);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::RealDelta();
    // A zero time would be divided by below.
    if (seconds <= 0 || !content) {
        return;
    }
    if (!_isDragging) {
        Glide(seconds);
        return;
    }

    const Vector2 position = content->AnchoredPosition();
    const Vector2 speed = inertia ? (position - _lastPosition) / seconds : Vector2();
    // Blends over several frames, a quarter of the way at 60 per second, so that one uneven last
    // frame does not decide the glide.
    velocity = Lerp(velocity, speed, seconds * velocityResponse);
    _lastPosition = position;
}

void ScrollView::OnDisable() {
    // A disabled component is not told of the drag's end, so the drag is dropped here.
    _isDragging = false;
    velocity = {};
}

Rect ScrollView::Range() const {
    const Rect view = Viewport()->LocalRect();
    const Rect rect = content->LocalRect();
    // Where the node would be at anchored position zero. LocalRect has already placed the content,
    // so the node's own position is current.
    const Vector2 origin =
        Vector2(content->GetNode()->LocalPosition()) - content->AnchoredPosition();
    const Vector2 scale(content->GetNode()->LocalScale());

    // At `lowest` the upper right edges of content and view meet, at `highest` the lower left
    // ones. A view from 0 to 100 and content from 0 to 400, with origin 0 and scale 1, give -300
    // and 0. For smaller content the two swap order, and both ends below collapse to `resting`.
    const Vector2 lowest = view.Max() - origin - rect.Max() * scale;
    const Vector2 highest = view.Min() - origin - rect.Min() * scale;

    // Content that is smaller than the view rests on the side of its pivot.
    const Vector2 resting = highest + (lowest - highest) * content->Pivot();
    return Rect::FromCorners(glm::min(lowest, resting), glm::max(highest, resting));
}

Ref<RectTransform> ScrollView::Viewport() const {
    const Ref<RectTransform> parent = content->ParentRect();
    return parent ? parent : GetRect();
}

Vector2 ScrollView::PointerInView(Vector2 screenPoint) const {
    return UiPoints::ScreenToLocal(*Viewport(), screenPoint).value_or(Vector2());
}

// Also runs without any speed, so content that a changed range leaves outside still comes back.
void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition() + velocity * seconds;
    const Vector2 held = NearestWithin(range, position);

    for (int along = 0; along < 2; ++along) {
        const bool isBeyond = position[along] != held[along];
        // Decay by powers of the elapsed time acts alike at any frame rate: at 60 per second, 50
        // beyond the end becomes about 40. Without elasticity the factor is 0, which stops the
        // content at the end at once.
        const float spring = elastic ? std::exp(-springRate * seconds) : 0;
        const float excess = (position[along] - held[along]) * spring;
        position[along] = held[along] + (std::abs(excess) > restingDistance ? excess : 0);

        velocity[along] *= isBeyond ? spring * spring : std::pow(glideRetention, seconds);
        if (std::abs(velocity[along]) < restingSpeed) {
            velocity[along] = 0;
        }
    }
    MoveContent(position);
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 before = content->AnchoredPosition();
    const Vector2 after{horizontal ? position.x : before.x, vertical ? position.y : before.y};
    // Glide calls this in each frame, so listeners hear only of real changes, after the content
    // has moved.
    if (after != before) {
        content->SetAnchoredPosition(after);
        onValueChanged(NormalizedPosition());
    }
}

} // namespace engine

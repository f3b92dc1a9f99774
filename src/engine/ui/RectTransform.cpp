/*
 * Keeps a node's position and its rectangle in step with its anchors and its parent. Place goes up
 * the chain of parents first, then PlaceWithinParent works from the parent's finished rectangle
 * and passes a changed one down to the children. Getters place before they answer, which is why
 * most fields are mutable. Setters place before they write, so that a direct move of the node is
 * taken in first, and again after.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/MainThread.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SKERRY_REGISTER(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Priority(UiSystem::placingPriority);
    type.Field("size", &RectTransform::_sizeDelta);
    type.Field("anchor", &RectTransform::_anchors);
    type.Field("at", &RectTransform::_anchoredPosition);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("inset", &RectTransform::_inset);
    type.Field("_placedAt", &RectTransform::_placedAt); // So that copies have it; never authored.
}

namespace {

constexpr std::string_view passCounters = "The placing passes of rectangles";

} // namespace

RectTransform::PlacingPass::PlacingPass() {
    MainThread::Assert(passCounters);
    // Nested passes share the number of the outermost. Numbers are not used again, so a rectangle
    // stamped in an earlier pass cannot pass for placed in this one.
    if (openPasses++ == 0) {
        currentPass = ++lastPass;
    }
}

RectTransform::PlacingPass::~PlacingPass() {
    MainThread::Assert(passCounters);
    if (--openPasses == 0) {
        currentPass = 0;
    }
}

RectTransform::RectTransform() {
    ForgetPlacements();
}

void RectTransform::ForgetPlacements() {
    MainThread::Assert(passCounters);
    if (openPasses > 0) {
        // A new number outdates the stamps of all rectangles at once, without visiting them.
        currentPass = ++lastPass;
    }
}

Ref<RectTransform> RectTransform::Of(Node& node) {
    if (const Ref<RectTransform> found = node.Find<RectTransform>()) {
        return found;
    }

    // Read first, because placing the new rectangle can move the node.
    const Vector3 position = node.LocalPosition();
    const Ref<RectTransform> rect = node.AddComponent<RectTransform>();
    rect->SetAnchors(Anchors::Fill());
    rect->SetAnchoredPosition(Vector2(position));
    return rect;
}

Vector2 RectTransform::Pivot() const {
    return _pivot.value_or((_anchors.min + _anchors.max) / 2.0f);
}

Vector2 RectTransform::AnchoredPosition() const {
    Place();
    return _anchoredPosition;
}

Vector2 RectTransform::SizeDelta() const {
    Place();
    return _sizeDelta;
}

void RectTransform::SetAnchors(Anchors anchors) {
    Place();
    // Pins a pivot that was only implied; otherwise it would move along with the middle of the new
    // anchors.
    _pivot = Pivot();
    _anchors = anchors;
    PlaceWithinParent();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Place();
    _pivot = pivot;
    PlaceWithinParent();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place();
    _anchoredPosition = position;
    PlaceWithinParent();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Place();
    _sizeDelta = sizeDelta;
    PlaceWithinParent();
}

Vector2 RectTransform::Size() const {
    return LocalRect().size;
}

void RectTransform::SetSize(Vector2 size) {
    Place();
    const Vector2 parentSize = _parentRect ? _parentRect->_rect.size : Vector2();
    // In a parent 400 wide with anchors at 0.25 and 0.75, a width of 300 needs a delta of 300 -
    // 200 = 100.
    SetSizeDelta(size - parentSize * (_anchors.max - _anchors.min));
}

Rect RectTransform::LocalRect() const {
    Place();
    return _rect;
}

Vector3 RectTransform::WorldCenter() const {
    const Vector2 center = LocalRect().Center();
    return GetNode()->TransformPoint({center, 0});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Node& node = *GetNode();
    return {
        node.TransformPoint({rect.Min(), 0}), node.TransformPoint({rect.Min().x, rect.Max().y, 0}),
        node.TransformPoint({rect.Max(), 0}), node.TransformPoint({rect.Max().x, rect.Min().y, 0})};
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<Node> parent = GetNode()->Parent();
    if (!_parentRect || _parentRect->GetNode() != parent.Get()) {
        _parentRect = parent ? parent->Find<RectTransform>() : nullptr;
    }
    return _parentRect;
}

void RectTransform::Place() const {
    if (currentPass != 0 && _placedInPass == currentPass) {
        // Its parent's rectangle holds within the pass, so only a move of its own node is new.
        if (Vector2(GetNode()->LocalPosition()) != _placedAt) {
            PlaceWithinParent();
        }
        return;
    }
    if (const Ref<RectTransform> parent = ParentRect()) {
        parent->Place();
    }
    PlaceWithinParent();
    _placedInPass = currentPass;
}

void RectTransform::OnCreate() {
    Place();
    // Placing reaches the children only if the rectangle changed, and one that stays empty does
    // not; they still have a new parent rectangle to follow.
    PlaceChildren();
}

void RectTransform::OnTeardown() {
    // Those below it are placed in what lies above it from now on.
    ForgetPlacements();
}

void RectTransform::OnHierarchyChanged() {
    ForgetPlacements();
    // `_parentNode` is updated by the placing itself, so a change further up, which leaves the
    // direct parent alone, asks for nothing here.
    if (GetNode()->Parent().Id() != _parentNode) {
        Service<UiSystem>().PlaceLater(this);
    }
}

void RectTransform::PlaceWithinParent() const {
    Node& node = *GetNode();
    const Rect parent = ParentRect() ? _parentRect->_rect : Rect();
    const ObjectId parentNode = node.Parent().Id();
    FoldInset();

    const Vector2 span = parent.size * (_anchors.max - _anchors.min);
    const Vector2 origin = parent.position + parent.size * _anchors.min + span * Pivot();
    const Vector3 actual = node.LocalPosition();
    // The node was moved directly. Under the same parent the move is added to the anchored
    // position: put at 30 with an anchored 10, then moved to 37, it gets 17. Under a new parent
    // the old origin means nothing, so the position is measured from the new one and the node
    // stays where it is.
    if (Vector2(actual) != _placedAt) {
        const Vector2 oldOrigin = _placedAt - _anchoredPosition;
        const bool keptParent = parentNode == _parentNode;
        _anchoredPosition = Vector2(actual) - (keptParent ? oldOrigin : origin);
    }
    _parentNode = parentNode;

    _placedAt = origin + _anchoredPosition;
    if (Vector2(actual) != _placedAt) {
        node.SetLocalPosition({_placedAt, actual.z});
    }

    const Vector2 size = span + _sizeDelta;
    // The rectangle is relative to the pivot, so a mere move leaves it equal and the children
    // simply ride along with the node. It is stored before they are placed, because they read it.
    if (const Rect rect{-size * Pivot(), size}; rect != _rect) {
        _rect = rect;
        PlaceChildren();
        Layout::MarkDirty(node);
    }
}

void RectTransform::FoldInset() const {
    if (_inset != Insets()) {
        // Insets of 20 left and 10 right, with the pivot in the middle, shift the position by 20 -
        // 30 * 0.5 = 5 and take 30 off the width. Clearing them keeps this from happening twice.
        _anchoredPosition += _inset.Min() - _inset.Total() * Pivot();
        _sizeDelta -= _inset.Total();
        _inset = {};
    }
}

void RectTransform::PlaceChildren() const {
    for (const std::unique_ptr<Node>& child : GetNode()->ChildList()) {
        if (const Ref<RectTransform> rect = child->Find<RectTransform>()) {
            // Not Place, which would climb back up through this rectangle.
            rect->PlaceWithinParent();
        }
    }
}

} // namespace engine

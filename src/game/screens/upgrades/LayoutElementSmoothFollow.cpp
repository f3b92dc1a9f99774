/*
 * Lets the layout place the slot, then eases the target towards it after each frame. The first
 * frame skips the glide and puts the target right on the slot, under the same parent and with the
 * same anchors.
 */
#include "game/screens/upgrades/LayoutElementSmoothFollow.h"

#include "framework/functions/Smoothing.h"

namespace game {
namespace {

constexpr float glideSeconds = 0.1f;

} // namespace

SKERRY_REGISTER(LayoutElementSmoothFollow);

void LayoutElementSmoothFollow::Describe(Type<LayoutElementSmoothFollow>& type) {
    using Follow = LayoutElementSmoothFollow;
    type.Field("_layoutElementRect", &Follow::_layoutElementRect).Required();
    type.Field("_smoothTarget", &Follow::_smoothTarget).Required();
    type.Field("_layoutElement", &Follow::_layoutElement).Required();
    type.Field("_layout", &Follow::_layout).Required();
}

void LayoutElementSmoothFollow::OnFirstFrame() {
    PlaceSlot();

    // Anchored positions are relative to the parent, so the two can be compared only as siblings.
    const Ref<Node> row = _layoutElementRect->GetNode()->Parent();
    if (_smoothTarget->GetNode()->Parent() != row) {
        _smoothTarget->GetNode()->SetParent(row, Keep::LocalPose);
    }
    _smoothTarget->SetAnchors(_layoutElementRect->GetAnchors());
    _smoothTarget->SetAnchoredPosition(_layoutElementRect->AnchoredPosition());
}

void LayoutElementSmoothFollow::OnAfterFrame() {
    if (!_layoutElementRect || !_smoothTarget) {
        return;
    }

    PlaceSlot();
    _smoothTarget->SetAnchors(_layoutElementRect->GetAnchors());
    // The velocity is carried from frame to frame; without it the glide would start from rest each
    // time.
    _smoothTarget->SetAnchoredPosition(SmoothDamp(_smoothTarget->AnchoredPosition(),
                                                  _layoutElementRect->AnchoredPosition(),
                                                  _refVelocity, glideSeconds));
}

void LayoutElementSmoothFollow::PlaceSlot() const {
    // An inactive target gives up its slot, so its neighbours close the gap.
    _layoutElement->SetIgnoreLayout(!_smoothTarget->GetNode()->IsActiveSelf());
    // Rebuilt at once, because the callers read the slot's position straight afterwards.
    Layout::Rebuild(_layout->GetRect());
}

} // namespace game

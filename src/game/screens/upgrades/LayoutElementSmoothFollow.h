#pragma once

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// Lets a widget glide to its place in a layout. An unseen slot holds that place for it while it is
/// active; the widget itself must ignore the layout.
class LayoutElementSmoothFollow final : public Component {
public:
    static void Describe(Type<LayoutElementSmoothFollow>& type);

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void PlaceSlot() const;

    Ref<RectTransform> _layoutElementRect;
    Ref<RectTransform> _smoothTarget;
    Ref<LayoutElement> _layoutElement;
    Ref<LayoutGroup> _layout;
    Vector2 _refVelocity;
};

} // namespace game
